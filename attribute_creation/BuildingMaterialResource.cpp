/*
 * Copies a building material into its host record, where the two attributes it refers to appear as
 * project indexes. Resolving them runs complete imports in the middle of the fill, so an exception
 * from either one leaves this record partly written and unsent.
 */
#include "attribute_creation/BuildingMaterialResource.hpp"

namespace valkor::ac::interop {

void BuildingMaterialResource::FillFromModel(Model2APIImporterContext& context) {
    const BuildingMaterialAttribute& material = *ModelAttribute();
    API_BuildingMaterialType& record = KindRecord();
    record.connectionPriority = material.connectionPriority;
    // Without a cut fill this stays 0; the import of the fill also finishes before that of the cut
    // material starts.
    record.cutFillIndex = IndexOfReference(context, material.cutFill);
    record.cutFillPen = material.cutFillPen;
    record.cutFillBackgroundPen = material.cutFillBackgroundPen;
    record.cutMaterialIndex = IndexOfReference(context, material.cutMaterial);
    record.cutFillOrientation = material.cutFillOrientation;
    record.thermalConductivity = material.thermalConductivity;
    record.density = material.density;
    record.heatCapacity = material.heatCapacity;
}

}  // namespace valkor::ac::interop
