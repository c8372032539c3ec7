#pragma once

#include <string_view>

namespace brenk::report {

// The site's style sheet, screen and print.
std::string_view StyleSheet();
// The site's one script: the search box on every page, the findings filter on the findings
// pages. Plain JavaScript that reads the search index only when the box is first used.
std::string_view SiteScript();

}  // namespace brenk::report
