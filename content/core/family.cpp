/*
 * Keeps the families in a static vector created on first use, so registrations during static
 * initialisation work in any file order, and sorts it after each one.
 */
#include "content/core/family.h"

#include <algorithm>

namespace content {

std::vector<Family>& Families() {
    static std::vector<Family> families;
    return families;
}

FamilyRegistration::FamilyRegistration(std::string name, std::function<void(ContentWriter&)> generate) {
    auto& families = Families();
    families.push_back({std::move(name), std::move(generate)});
    std::sort(families.begin(), families.end(), [](const Family& a, const Family& b) { return a.name < b.name; });
}

} // namespace content
