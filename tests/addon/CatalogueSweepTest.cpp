#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/Product.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "catalogue/VariationUsage.hpp"
#include "tests/addon/AddOnSession.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

using Json = nlohmann::ordered_json;

// What the user can tell apart in a create: the category, the tool and the 2D symbol (the
// second radio is the bitmap or the empty symbol, depending on the variation).
enum class Symbol { Vector, Bitmap, Empty, None };
using Offer = std::tuple<std::size_t, int, Symbol>;

// For every category, one create of each tool and symbol its variations offer, each with the
// first variation in dialog order that offers it.
std::vector<CreateChoice> EveryOfferOfEveryCategory(std::set<Offer>& offers) {
    std::vector<CreateChoice> choices;
    const auto& types = Catalogue().productDB.GetTypes();
    for (std::size_t category = 0; category < types.size(); ++category) {
        for (const auto& family : types[category]->GetChildren()) {
            for (const auto& product : family->GetChildren()) {
                for (const auto& variation : product->GetChildren()) {
                    std::vector<std::pair<SymbolChoice, Symbol>> symbols{
                        {SymbolChoice::None, Symbol::None}};
                    if (variation->bitmap2DEnabled || variation->empty2DEnabled) {
                        symbols = {{SymbolChoice::Vector, Symbol::Vector},
                                   {SymbolChoice::Second,
                                    variation->bitmap2DEnabled ? Symbol::Bitmap : Symbol::Empty}};
                    }
                    for (const auto& usage : variation->usages) {
                        for (const auto& [choice, symbol] : symbols) {
                            if (offers.insert({category, usage->GetIndex(), symbol}).second) {
                                choices.push_back({variation, usage->GetIndex(), choice});
                            }
                        }
                    }
                }
            }
        }
    }
    return choices;
}

using CatalogueSweepTest = AddOnSessionTest;

// A product of every category created as every tool with every 2D symbol the sample offers,
// from the dialog, on a saved project: the project ends as the same creates made directly with
// the controller leave it, and every run reports a clean text.
TEST_F(CatalogueSweepTest, EveryCategoryToolAndSymbolCreatesOnASavedProject) {
    std::set<Offer> offers;
    const std::vector<CreateChoice> choices = EveryOfferOfEveryCategory(offers);
    std::set<std::size_t> categories;
    std::set<int> tools;
    std::set<Symbol> symbols;
    for (const auto& [category, tool, symbol] : offers) {
        categories.insert(category);
        tools.insert(tool);
        symbols.insert(symbol);
    }
    ASSERT_EQ(categories.size(), 6u);
    ASSERT_EQ(tools.size(), static_cast<std::size_t>(brenk::kVariationUsageKinds));
    ASSERT_EQ(symbols.size(), 4u);

    // The saved project holds the first create already.
    const std::filesystem::path saved = special / "saved.json";
    platform::sim::SessionOptions first = Options();
    const PlayedSession start = Play(CreateScript(choices.front()), first);
    ASSERT_EQ(start.error, std::nullopt);
    WriteTextFile(saved, start.Project().dump());

    std::vector<std::string> script;
    const std::vector<CreateChoice> rest(choices.begin() + 1, choices.end());
    for (const CreateChoice& choice : rest) {
        const std::vector<std::string> lines = CreateScript(choice);
        script.insert(script.end(), lines.begin(), lines.end());
    }
    platform::sim::SessionOptions options = Options();
    options.project = saved;
    const PlayedSession played = Play(script, options);
    ASSERT_EQ(played.error, std::nullopt);

    const Json& reports = played.Reports();
    ASSERT_EQ(reports.size(), 6 + rest.size());
    for (std::size_t i = 6; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i]["text"], "\n\n\n\n\n\n") << "create " << i - 6;
        EXPECT_EQ(reports[i]["alert"], false);
    }
    const Json expected = CreateInProcess(rest, saved);
    EXPECT_EQ(played.Project()["attributes"], expected["attributes"]);
    EXPECT_EQ(played.Project()["defaults"], expected["defaults"]);
    EXPECT_EQ(played.Project(), expected);
    EXPECT_GE(played.Project()["attributes"]["fills"].size(),
              start.Project()["attributes"]["fills"].size());
}

}  // namespace
}  // namespace bpm::testing
