#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "report/PageFrame.hpp"

namespace brenk::report {

// A page's site file and its text.
struct PageText {
    std::string file;
    std::string html;
};

// The most a page may hold before its list goes on to a next page: the site's pages stay well
// under 2 MB whatever the catalogue's size.
inline constexpr std::size_t kPageBudget = 1'500'000;

// The data files' names, sizes and content hashes, as the index shows them.
struct DataFileFacts {
    std::string name;
    std::uintmax_t size = 0;
    std::string sha256;
};

// index.html: the catalogue, the findings' summary, the categories with their families and
// products as the dialog orders them. When the product lists would make it too large, they go to
// one page per category (also returned), and the families' places move there.
std::vector<PageText> IndexPages(SiteContext& site, const std::vector<DataFileFacts>& files);

// A product's page: its variations, what each usage creates, the findings.
PageText ProductPage(const SiteContext& site, std::size_t product);
// The variations that belong to no product of the tree, on a page of their own.
PageText UnlinkedPage(const SiteContext& site);

// The pages of one attribute kind, split by kPageBudget; sets each attribute's page in the plan,
// so they are laid out before the pages that link to attributes.
std::vector<PageText> AttributePages(SiteContext& site, AttributeKind kind);

// Every problem of the validation, filterable by severity and kind, split by kPageBudget.
std::vector<PageText> FindingsPages(SiteContext& site);

}  // namespace brenk::report
