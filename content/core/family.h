#pragma once
// A content family: one generator function that writes a related group of assets (the child rigs, the
// patterns, the sounds...). Families register themselves from their own .cpp file with TAILOR_FAMILY, so
// adding a family touches no shared list; they run in name order.
//
//     TAILOR_FAMILY("sounds", [](ContentWriter& out) { ... out.WriteBuiltin("Sounds/button.wav", bytes); });
#include <functional>
#include <string>
#include <vector>

namespace content {

class ContentWriter;

struct Family {
    std::string name;
    std::function<void(ContentWriter&)> generate;
};

/// Every registered family, sorted by name.
std::vector<Family>& Families();

struct FamilyRegistration {
    FamilyRegistration(std::string name, std::function<void(ContentWriter&)> generate);
};

#define TAILOR_FAMILY_CONCAT2(a, b) a##b
#define TAILOR_FAMILY_CONCAT(a, b) TAILOR_FAMILY_CONCAT2(a, b)
#define TAILOR_FAMILY(name, fn) \
    static ::content::FamilyRegistration TAILOR_FAMILY_CONCAT(familyRegistration_, __LINE__)(name, fn)

} // namespace content
