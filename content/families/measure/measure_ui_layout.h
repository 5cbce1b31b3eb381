#pragma once
// Where things are on the measuring scene's notebook, in canvas units from the notebook's centre (y up): the
// notebook's picture is drawn from these, and the layout file hands them to the scene.
namespace content::measure {

inline constexpr double kNotebookW = 700, kNotebookH = 880;
/// The notebook's centre in the 1920-wide canvas, from the canvas's centre.
inline constexpr double kNotebookX = -540, kNotebookY = -40;
inline constexpr double kHeaderY = 300;
/// The weight line and the height line: centres, height, the icon, the question text's place and the answer
/// field (x ranges).
inline constexpr double kWeightRowY = 170, kHeightRowY = 30, kRowH = 92;
inline constexpr double kIconX = -255;
inline constexpr double kQuestionX0 = -195, kQuestionX1 = 25;
inline constexpr double kValueX0 = 40, kValueX1 = 290;
/// The highlighter stroke behind the line being asked (centred on the line, this wide, at this x).
inline constexpr double kMarkerW = 640, kMarkerX = 15;
/// The three answer buttons.
inline constexpr double kButtonW = 180, kButtonH = 130, kButtonY = -235, kButtonX[3] = {-210, 0, 210};

} // namespace content::measure
