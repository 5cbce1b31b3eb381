#pragma once
// The tuck and proportion tables (DataScaleCivil): for every outfit of a top and a bottom of one child kind
// (catalogue models, samples and the defaults with their negative indexes), whether the shirt is worn tucked
// in and where the shirt scale and the two leg bones go. Both follow the drawings: shirts drawn to be tucked
// (collars, polos, blouses) go into bottoms with a waistband that holds them (not elastic, drawstring, tutu
// or bubble), long or peplum tops over a wide bottom are scaled up a little so they cover its waist, and the
// legs stand closer under slim cuts and wider under wide ones.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace content::garments {

/// Leg bone values (local y of "L_day" and "R_day") by leg placing.
struct LegValues {
    float left = 0;
    float right = 0;
};
LegValues BoyLegs(int legs);
LegValues GirlLegs(int legs);

struct FitTables {
    std::vector<std::string> dataCivil;
    std::vector<std::string> dataScaleBone;
};

FitTables MakeFitTables();
nlohmann::json ToJson(const FitTables& tables);

/// A float in its shortest decimal form ("1", "-0.4843885", "1.05").
std::string ShortestDecimal(float v);

} // namespace content::garments
