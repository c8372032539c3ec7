/*
 * Builds attribute files as plain strings and loads them through a real file on disk. The element
 * builders nest by concatenation: fills, materials and composites go into Group, groups go into
 * File, and Load takes the finished document. Text is inserted without XML escaping, so callers
 * may pass markup as a body but must escape special characters in names themselves. Tests search
 * for the exact text written here when they call Replace, so changing a default value or the order
 * of elements affects them too.
 */
#include "tests/attributes/AttributeXml.hpp"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "attributes/LoadAttributeDatabase.hpp"
#include "tests/common/TempFile.hpp"

namespace bpm::testing::attribute_xml {

namespace {

std::string Attributes(int idx, const std::string& name) {
    return "Idx=\"" + std::to_string(idx) + "\" Name=\"" + name + "\"";
}

}  // namespace

// Angle, XSpace and YSpace are written next to each other without white space, and a test replaces
// the three as one piece. The body comes last, so whatever the caller adds follows the common
// values.
std::string Fill(const std::string& type, int idx, const std::string& name,
                 const std::string& body) {
    return "<Fill " + Attributes(idx, name) + "><FillType>" + type +
           "</FillType><Pattern>FF00FF00FF00FF00</Pattern><Angle>0</Angle><XSpace>1</XSpace>"
           "<YSpace>1</YSpace><C1><X>1</X><Y>0</Y></C1><C2><X>0</X><Y>1</Y></C2>" +
           body + "</Fill>";
}

std::string SymbolFill(int idx, const std::string& name, const std::string& body) {
    return Fill("SymbolFill", idx, name, body);
}

// Adds no VectorFillData element of its own; a caller that wants lines passes that wrapper in the
// body.
std::string VectorFill(int idx, const std::string& name, const std::string& body) {
    return Fill("VectorFill", idx, name, body);
}

std::string OffsetedLine(const std::string& partLengths) {
    return "<OffsetedFillLine><Frequency>2</Frequency><Angle>45</Angle>"
           "<OffsetLine>0.5</OffsetLine><Offset><X>1</X><Y>2</Y></Offset>" +
           partLengths + "</OffsetedFillLine>";
}

// Takes texts and not numbers, so the exact spelling reaches the file. Parts({"1", "2"}) gives two
// LinePartLen elements in that order, and an empty list gives an empty string.
std::string Parts(std::initializer_list<const char*> values) {
    std::string text;
    for (const char* value : values) {
        text += std::string("<LinePartLen>") + value + "</LinePartLen>";
    }
    return text;
}

// The two sizes differ, 2 and 4, so a mix-up of X and Y shows in the test.
std::string ImageFill(int idx, const std::string& name) {
    return Fill("ImageFill", idx, name,
                "<TextureName>tex.png</TextureName><TextureStatus>3</TextureStatus>"
                "<TextureXSize>2</TextureXSize><TextureYSize>4</TextureYSize>"
                "<TextureRotAng>0.5</TextureRotAng>");
}

// The numeric values are chosen to differ, such as 10 to 70 for the reflection, shine and
// attenuation values, so a value read into the wrong field is noticed. The extra text stands
// outside ImageAttributes, which makes a Name passed there a direct child of Material.
std::string Material(int idx, const std::string& name, int fillIndex, const std::string& extra) {
    return "<Material " + Attributes(idx, name) +
           "><ImageAttributes><Type>1</Type><AmbientReflection>10</AmbientReflection>"
           "<DiffuseReflection>20</DiffuseReflection><SpecularReflection>30</SpecularReflection>"
           "<Transparency>40</Transparency><Shine>50</Shine>"
           "<TransparencyAttenuation>60</TransparencyAttenuation>"
           "<EmissionAttenuation>70</EmissionAttenuation>"
           "<SurfaceColor><Red>65535</Red><Green>0</Green><Blue>0</Blue></SurfaceColor>"
           "<SpecularColor><Red>0</Red><Green>65535</Green><Blue>0</Blue></SpecularColor>"
           "<EmissionColor><Red>0</Red><Green>0</Green><Blue>65535</Blue></EmissionColor>"
           "</ImageAttributes><FillIndex>" +
           std::to_string(fillIndex) +
           "</FillIndex><FillColor>5</FillColor><TextStatus>6</TextStatus><XSize>1.5</XSize>"
           "<YSize>2.5</YSize><RotationAngle>0.25</RotationAngle>" +
           extra + "</Material>";
}

// The name is used twice, as the Name attribute and, with "-ID" added, as the ID.
std::string BuildingMaterial(int idx, const std::string& name, int cutFill, int cutMaterial,
                             const std::string& extra) {
    return "<BuildingMaterial " + Attributes(idx, name) + "><ID>" + name +
           "-ID</ID><ConnPriority>7</ConnPriority><CutFill>" + std::to_string(cutFill) +
           "</CutFill><CutFillPen>3</CutFillPen><CutFillBackgroundPen>4</CutFillBackgroundPen>"
           "<CutMaterial>" +
           std::to_string(cutMaterial) +
           "</CutMaterial><ThermalConductivity>0.5</ThermalConductivity><Density>1800</Density>"
           "<HeatCapacity>840</HeatCapacity>" +
           extra + "</BuildingMaterial>";
}

// The total thickness is fixed at 0.3 and not summed from the skins: four skins of 0.1 still go
// with 0.3.
std::string Composite(int idx, const std::string& name, const std::string& body) {
    return "<CompositeWall " + Attributes(idx, name) + "><TotalThickness>0.3</TotalThickness>" +
           body + "</CompositeWall>";
}

// Without a second argument the skin gets SkinIsCore; passing an empty string yields a skin with
// no FlagBits element.
std::string Skin(int buildingMaterialIndex, const std::string& extra) {
    return "<Skin><BuildingMaterialIndex>" + std::to_string(buildingMaterialIndex) +
           "</BuildingMaterialIndex><EndFacePen>2</EndFacePen><FillThickness>0.1</FillThickness>" +
           extra + "</Skin>";
}

std::string Group(const std::string& type, const std::string& content) {
    return "<Attributes Type=\"" + type + "\">" + content + "</Attributes>";
}

std::string File(const std::string& groups) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><AttributeFile><RegisteredAttributes>" +
           groups + "</RegisteredAttributes></AttributeFile>";
}

// Works on its own copy of the text and changes one occurrence only. Returning the text unchanged
// when nothing is found would let a test pass without the value it is about, so that case throws.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t position = text.find(from);
    if (position == std::string::npos) {
        throw std::logic_error("fixture text not found: " + from);
    }
    return text.replace(position, from.size(), to);
}

// The temporary file is a named local, so it exists until loading has finished and the database is
// ready to be returned.
valkor::ac::AttributeDatabase Load(const std::string& xml) {
    const TempFile file("attributes.xml", xml);
    return valkor::ac::LoadAttributeDatabase(file.Path());
}

}  // namespace bpm::testing::attribute_xml
