// The setters of the tools without a library part: wall, slab, roof, fill and mesh.

#include "catalogue/ToolNeeds.hpp"
#include "element_defaults/HostRecordHelpers.hpp"
#include "element_defaults/RefusedCalls.hpp"
#include "element_defaults/ToolDefaults.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"

namespace brenk {

namespace {

using platform::ElementType;

// The frame every basic tool shares: read the defaults, let `writeFields` write and mark the
// tool's fields, change the defaults, switch the toolbox, request the tool's settings.
template <class WriteFields>
ToolDefaultsResult ChangeToolDefaults(ElementType type, WriteFields writeFields) {
    // With no host installed this throws before any record is built or any call is noted.
    platform::Host& host = platform::CurrentHost();
    RefusedCalls calls;
    auto element = ZeroFilled<API_ElementRecord>();
    // The type goes in before the query because it is what names the tool whose defaults are
    // wanted; the rest of the record is still zero at this point.
    element.header.type = type;
    if (GSErrCode error =
            calls.Note(operation::GetElementDefaults, host.GetElementDefaults(&element, nullptr));
        error != NoError) {
        return calls.Result(error);
    }
    // The mask starts with nothing marked, so the change covers just the fields writeFields marks.
    // The other fields of the element still hold the values read above, and a field written
    // without its mark or a covering one would not count as changed.
    auto mask = ZeroFilled<API_ElementRecord>();
    writeFields(element, mask);
    if (GSErrCode error = calls.Note(operation::ChangeElementDefaults,
                                     host.ChangeElementDefaults(&element, nullptr, &mask));
        error != NoError) {
        return calls.Result(error);
    }
    const API_ToolboxItem item = ToolboxItemOf(type);
    // A refusal here is noted but does not stop the setter, so the settings request still goes
    // out. If STBX is refused and SETD succeeds, the result carries code NoError while its refused
    // call names STBX; a caller that looks at the code alone misses it.
    calls.Note(operation::SetToolbox, host.SetToolbox(item));
    return calls.Result(calls.Note(operation::OpenToolSettings, host.OpenToolSettings(item)));
}

// Walls, slabs and roofs share the structure fields under the same names.
template <class Part>
void WriteStructure(MarkedWriter<Part>& writer, bool isComposite, std::int16_t structureIndex,
                    double thickness) {
    // The kind and the index that belongs to it are written together: a composite fills
    // compositeIndex, a basic structure buildingMaterialIndex. The index of the other kind stays
    // unmarked.
    writer.Set(&Part::structure,
               isComposite ? platform::CompositeStructure : platform::BasicStructure);
    if (isComposite) {
        writer.Set(&Part::compositeIndex, structureIndex);
    } else {
        writer.Set(&Part::buildingMaterialIndex, structureIndex);
        // Reached for basic structures only, so the thickness argument has no effect on a
        // composite. Centimetres come in and metres go out: 24 is written as 0.24.
        writer.Set(&Part::thickness, ThicknessInMetres(thickness));
    }
}

// Shared by slab, roof and mesh. The index is written as it comes, with no check for 0 or a
// negative value, so the caller has to settle a failed look-up before calling the setter.
template <class Part>
void WriteSurfaceMaterial(MarkedWriter<Part>& writer, std::int16_t surfaceMaterialIndex) {
    writer.Set(&Part::surfaceMaterialIndex, surfaceMaterialIndex);
    // Written without a mark of its own: the host takes the switch over with the mark that the
    // line above sets on surfaceMaterialIndex, so the two writes belong together.
    writer.Cover(&Part::surfaceMaterialSwitch, 1);
}

}  // namespace

ToolDefaultsResult SetWallDefaults(bool isComposite, std::int16_t structureIndex,
                                   double thickness) {
    return ChangeToolDefaults(ElementType::Wall,
                              [&](API_ElementRecord& element, API_ElementRecord& mask) {
                                  // The writer keeps references to both records. They live in
                                  // ChangeToolDefaults, which runs this lambda before it returns,
                                  // so neither they nor the captured arguments can dangle.
                                  MarkedWriter<API_WallDefaults> writer(element.wall, mask.wall);
                                  WriteStructure(writer, isComposite, structureIndex, thickness);
                              });
}

ToolDefaultsResult SetSlabDefaults(bool isComposite, std::int16_t structureIndex, double thickness,
                                   std::int16_t surfaceMaterialIndex, std::int16_t fillIndex) {
    return ChangeToolDefaults(
        ElementType::Slab, [&](API_ElementRecord& element, API_ElementRecord& mask) {
            MarkedWriter<API_SlabDefaults> writer(element.slab, mask.slab);
            WriteStructure(writer, isComposite, structureIndex, thickness);
            WriteSurfaceMaterial(writer, surfaceMaterialIndex);
            // Three cases follow from fillIndex. With -1 fillSwitch is 0 and fillIndexSwitch 1;
            // with 0 both are 1 and fillIndex stays unmarked; with 7 fillSwitch is 1, fillIndex 7
            // and fillIndexSwitch 0.
            writer.Set(&API_SlabDefaults::fillSwitch, fillIndex >= 0 ? 1 : 0);
            if (fillIndex >= 0) {
                writer.Set(&API_SlabDefaults::fillPrefix, 0);
            }
            if (fillIndex > 0) {
                writer.Set(&API_SlabDefaults::fillIndex, fillIndex);
            }
            // Runs the opposite way to fillSwitch: 0 goes with an index written just above, 1 with
            // none. Changing one of the two conditions without the other would make the switch
            // contradict the index.
            writer.Set(&API_SlabDefaults::fillIndexSwitch, fillIndex > 0 ? 0 : 1);
            writer.Set(&API_SlabDefaults::furtherField, 1);
        });
}

ToolDefaultsResult SetRoofDefaults(bool isComposite, std::int16_t structureIndex, double thickness,
                                   std::int16_t surfaceMaterialIndex, std::int16_t fillIndex) {
    return ChangeToolDefaults(ElementType::Roof,
                              [&](API_ElementRecord& element, API_ElementRecord& mask) {
                                  MarkedWriter<API_RoofDefaults> writer(element.roof, mask.roof);
                                  WriteStructure(writer, isComposite, structureIndex, thickness);
                                  WriteSurfaceMaterial(writer, surfaceMaterialIndex);
                                  // Unlike the slab, the roof makes no difference between 0 and
                                  // -1: both give 0 in the two switches.
                                  const int fillOn = fillIndex > 0 ? 1 : 0;
                                  writer.Set(&API_RoofDefaults::fillSwitchFirst, fillOn);
                                  writer.Set(&API_RoofDefaults::fillSwitchSecond, fillOn);
                                  // When the fill is off, prefix and index stay unmarked, so the
                                  // tool's previous fill number is not overwritten.
                                  if (fillIndex > 0) {
                                      writer.Set(&API_RoofDefaults::fillPrefix, 0);
                                      writer.Set(&API_RoofDefaults::fillIndex, fillIndex);
                                  }
                                  writer.Set(&API_RoofDefaults::furtherField, 1);
                              });
}

ToolDefaultsResult SetFillDefaults(std::int16_t fillIndex) {
    return ChangeToolDefaults(ElementType::Fill,
                              [&](API_ElementRecord& element, API_ElementRecord& mask) {
                                  MarkedWriter<API_FillDefaults> writer(element.fill, mask.fill);
                                  writer.Set(&API_FillDefaults::firstOwnField, 0);
                                  writer.Set(&API_FillDefaults::fillPrefix, 0);
                                  // Written without a condition, unlike in the slab, roof and mesh
                                  // setters, so the caller must pass an index that exists in the
                                  // project.
                                  writer.Set(&API_FillDefaults::fillIndex, fillIndex);
                                  writer.Set(&API_FillDefaults::furtherShortField, 0);
                                  writer.Set(&API_FillDefaults::furtherField, 1);
                              });
}

ToolDefaultsResult SetMeshDefaults(std::int16_t buildingMaterialIndex, double thickness,
                                   std::int16_t surfaceMaterialIndex, std::int16_t fillIndex) {
    return ChangeToolDefaults(
        ElementType::Mesh, [&](API_ElementRecord& element, API_ElementRecord& mask) {
            MarkedWriter<API_MeshDefaults> writer(element.mesh, mask.mesh);
            // A mesh takes a building material only. It therefore bypasses WriteStructure, and no
            // structure kind is written.
            writer.Set(&API_MeshDefaults::buildingMaterialIndex, buildingMaterialIndex);
            WriteSurfaceMaterial(writer, surfaceMaterialIndex);
            writer.Set(&API_MeshDefaults::meshSwitch, 1);
            writer.Set(&API_MeshDefaults::thickness, ThicknessInMetres(thickness));
            // Both thickness fields get the same value: 30 centimetres puts 0.3 into each.
            writer.Set(&API_MeshDefaults::secondThickness, ThicknessInMetres(thickness));
            writer.Set(&API_MeshDefaults::fillPrefix, 0);
            // Without an index above 0 the fill number stays unmarked and the tool keeps its own,
            // while fillPrefix and fillIndexSwitch are set to 0 in either case.
            if (fillIndex > 0) {
                writer.Set(&API_MeshDefaults::fillIndex, fillIndex);
            }
            writer.Set(&API_MeshDefaults::fillIndexSwitch, 0);
        });
}

}  // namespace brenk
