/*
 * Collects doubtful numbers while a data file loads and turns them into problems afterwards.
 * Number keeps a reading that has a fault or breaks the rule RuleOf finds for its element, and
 * Report later words each one, using the owners that AddOwners gathered to name the field and the
 * identifier. What is kept refers to nodes of the parsed document, so Report has to run before
 * that document is freed.
 */
#include "tools/brenk_pm/validate/ValueChecks.hpp"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "tools/brenk_pm/validate/ElementValues.hpp"

namespace brenk::validate {

namespace {

using valkor::importers::NumberRead;
using valkor::importers::NumberReading;
using valkor::importers::NumberType;

// What a number must be besides a number of its type.
enum Rule {
    // Also the rule of attributes and of elements the table in RuleOf does not list, so only their
    // reading faults are reported.
    kAny,
    kPositive,   // above 0: thicknesses, sizes and spacings
    kColour,     // 0 to 65535: colour components
    kHostShort,  // fits the host's 16-bit field it is copied into
};

// The fields' names are unique across both files, so a number's own element names its rule.
Rule RuleOf(const NumberRead& number) {
    // Attributes have no range rule, even on an element whose name is in the table.
    if (number.attribute != nullptr) {
        return kAny;
    }
    // Names match exactly, case included. The keys view string literals, so they stay valid as
    // long as the static map.
    static const std::unordered_map<std::string_view, Rule> rules = {{"XSpace", kPositive},
                                                                     {"YSpace", kPositive},
                                                                     {"Frequency", kPositive},
                                                                     {"TextureXSize", kPositive},
                                                                     {"TextureYSize", kPositive},
                                                                     {"XSize", kPositive},
                                                                     {"YSize", kPositive},
                                                                     {"TotalThickness", kPositive},
                                                                     {"FillThickness", kPositive},
                                                                     {"thickness", kPositive},
                                                                     {"Red", kColour},
                                                                     {"Green", kColour},
                                                                     {"Blue", kColour},
                                                                     {"EndFacePen", kHostShort},
                                                                     {"LineType", kHostShort},
                                                                     {"Pen", kHostShort}};
    const auto found = rules.find(number.element.name());
    return found == rules.end() ? kAny : found->second;
}

bool Breaks(Rule rule, double value) {
    switch (rule) {
        case kPositive:
            // Written as a negation so that NaN breaks the rule as well as 0; the comparisons of
            // the other rules are false for NaN.
            return !(value > 0);
        case kColour:
            return value < 0 || value > 65535;
        case kHostShort:
            return value < std::numeric_limits<std::int16_t>::min() ||
                   value > std::numeric_limits<std::int16_t>::max();
        case kAny:
            break;
    }
    return false;
}

const char* TypeWords(NumberType type) {
    switch (type) {
        case NumberType::Short:
            return "a 16-bit whole number";
        case NumberType::Int:
        case NumberType::Long:
            return "a 32-bit whole number";
        case NumberType::Double:
            return "a number";
    }
    return "a number";
}

// What the host's 16-bit field keeps of a wider whole number.
std::int16_t CutTo16Bits(double value) {
    // Goes through 64 bits because converting a double straight to a type too small for it is
    // undefined. The unsigned step then keeps the value modulo 65536: 70000 becomes 4464. The
    // value must fit 64 bits.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int64_t>(value)));
}

// The path from the owner to the number; the groups of a fill's lines are left out, as the
// lines themselves say enough. Empty when the number is outside every owner.
std::string FieldOf(const NumberRead& number, const ValueChecks::Owners& owners) {
    // An attribute counts only when its own element is an owner; one on a nested element gets no
    // path, and Report drops it.
    if (number.attribute != nullptr) {
        return owners.count(number.element.internal_object()) != 0
                   ? std::string("@/") + number.attribute
                   : std::string();
    }
    std::string field;
    // Climbs from the number to the nearest owner, putting each name in front: "FillThickness",
    // then "Skin/FillThickness". The owner is tested before its name is added, so the path leaves
    // it out, and text directly in an owner gives an empty path.
    for (pugi::xml_node node = number.element; node; node = node.parent()) {
        if (owners.count(node.internal_object()) != 0) {
            return field;
        }
        const std::string_view name = node.name();
        if (name != "SymbolFillData" && name != "VectorFillData") {
            field = field.empty() ? std::string(name) : std::string(name) + "/" + field;
        }
    }
    return {};
}

const char* OwnerId(const NumberRead& number, const ValueChecks::Owners& owners) {
    // The same climb as in FieldOf, so the identifier and the path belong to the same owner.
    // Report asks only after FieldOf has found one, so the empty result does not reach a problem.
    for (pugi::xml_node node = number.element; node; node = node.parent()) {
        if (const auto found = owners.find(node.internal_object()); found != owners.end()) {
            return found->second;
        }
    }
    return "";
}

}  // namespace

void ValueChecks::Number(const NumberRead& number) {
    const Rule rule = RuleOf(number);
    if (number.reading.fault == NumberReading::Fault::None && !Breaks(rule, number.reading.value)) {
        return;
    }
    // The key is the element and the attribute's name, empty for the element's text, so both can
    // be kept for one element. Only readings that fail get this far: a sound first reading does
    // not hide a faulty second one, and of several faulty ones the first stays.
    if (seen.emplace(number.element.internal_object(), number.attribute ? number.attribute : "")
            .second) {
        kept.push_back({number, rule});
    }
}

// Problems come out in the order the numbers were read; sorting is left to the caller. One number
// can yield two problems, one for its reading and one for its range.
void ValueChecks::Report(const DataFile& file, const Owners& owners, ProblemList& problems) const {
    using Fault = NumberReading::Fault;
    for (const auto& [number, rule] : kept) {
        const std::string field = FieldOf(number, owners);
        if (field.empty()) {
            continue;
        }
        const Location at = file.At(number.element);
        const std::vector<std::string> ids = {OwnerId(number, owners)};
        const NumberReading& reading = number.reading;
        const auto read = [&reading] { return NumberText(reading.value); };
        const std::string quoted = Quoted(number.text);
        // The first two faults end with continue, as the 0 read in their place is not the file's
        // own value: a thickness of "abc" is not also reported as not above 0. The other faults
        // leave a value that the rule must still judge, so "0 mm" gets a warning and then an
        // error.
        switch (reading.fault) {
            case Fault::NotANumber:
                problems.Error(ProblemKind::Value, at,
                               field + " " + quoted + " is not a number (the add-on reads 0)", ids);
                continue;
            case Fault::OutOfRange:
                problems.Error(ProblemKind::Value, at,
                               field + " " + quoted + " does not fit " + TypeWords(number.type) +
                                   " (the add-on reads 0)",
                               ids);
                continue;
            case Fault::Fraction:
                problems.Error(ProblemKind::Value, at,
                               field + " " + quoted + " is not a whole number (the add-on reads " +
                                   read() + ")",
                               ids);
                break;
            case Fault::Trailing:
                problems.Warning(ProblemKind::Value, at,
                                 field + " " + quoted + ": the add-on reads " + read() +
                                     " and ignores " + Quoted(reading.rest),
                                 ids);
                break;
            case Fault::None:
                break;
        }
        // Tested again because a number may have been kept for its fault alone. The rule is stored
        // as an int, hence the cast.
        if (!Breaks(static_cast<Rule>(rule), reading.value)) {
            continue;
        }
        switch (rule) {
            case kPositive:
                problems.Error(ProblemKind::Value, at, field + " " + read() + " is not above 0",
                               ids);
                break;
            case kColour:
                problems.Error(ProblemKind::Value, at,
                               field + " " + read() + " is outside 0 to 65535", ids);
                break;
            case kHostShort:
                // Filed under Host, not Value: the number is sound in itself and is changed only
                // by the narrower field. A Pen of 40000 is reported as becoming -25536.
                problems.Error(ProblemKind::Host, at,
                               field + " " + read() +
                                   " does not fit the host's 16-bit field (it becomes " +
                                   std::to_string(CutTo16Bits(reading.value)) + ")",
                               ids);
                break;
            default:
                break;
        }
    }
}

void AddOwners(const std::vector<pugi::xml_node>& elements, const char* id,
               ValueChecks::Owners& owners) {
    for (const pugi::xml_node& element : elements) {
        // An element already in the map keeps its first identifier, and one without the attribute
        // gets an empty string. The identifiers point into the document, so the map must not be
        // used after it is freed.
        owners.emplace(element.internal_object(), element.attribute(id).value());
    }
}

}  // namespace brenk::validate
