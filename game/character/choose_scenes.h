#pragma once
// The two choosing scenes of the design flow: "ChooseCharScene" (choose_char_scene_script.h) and
// "ChooseModelScene" (choose_model_scene_script.h). RegisterGame registers them before the stand-ins.
namespace game {

/// Registers the builders of both choosing scenes under their scene names.
void RegisterChooseScenes();

} // namespace game
