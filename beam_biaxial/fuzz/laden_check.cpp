// Loading zwilar's input file as "Laden" does, with the promises of each step checked.
#include "laden_check.h"

#include "beam_biaxial/core/beam_sketch.h"
#include "beam_biaxial/core/input_check.h"
#include "beam_biaxial/core/input_file.h"
#include "common/core/number_form.h"
#include "common/testing/fuzz_require.h"

#include <cmath>
#include <span>

namespace kovalt::zwilar::fuzz {
namespace {

using kovalt::fuzz::Require;

InputFields untouchedFields() {
    InputFields fields;
    for (int i = 0; i < kFieldCount; ++i)
        fields[i] = "#" + std::to_string(i);
    return fields;
}

void requireNotice(const Notice& notice) {
    Require(!notice.text.empty() && !notice.title.empty());
}

void requireFinite(std::span<const double> values) {
    for (double value : values)
        Require(std::isfinite(value));
}

void requireFiniteModel(const Model& m) {
    requireFinite({{m.BeamLength, m.ElasticModulus, m.MomentOfInertiaX, m.MomentOfInertiaY}});
    for (Axis axis : {Axis::X, Axis::Y}) {
        const ConstAxisOf ax = AxisData(m, axis);
        for (std::span<const double> values :
             {std::span<const double>(ax.SupportDist), std::span<const double>(ax.PointForce),
              std::span<const double>(ax.PointDist), std::span<const double>(ax.LineLoadQ1),
              std::span<const double>(ax.LineLoadQ2), std::span<const double>(ax.LineLoadLength),
              std::span<const double>(ax.LineLoadDist)})
            requireFinite(values);
    }
}

void requireFiniteSketch(const std::vector<beam::StrokeItem>& items) {
    for (const beam::StrokeItem& item : items) {
        requireFinite({{item.x1, item.y1, item.x2, item.y2, item.radius}});
        Require(item.text.find("inf") == std::string::npos && item.text.find("nan") == std::string::npos);
    }
}

void requireSavedAgain(const std::string& path, const InputFields& fields) {
    const std::string again = path + ".again.BIAX";
    Require(WriteInputFieldFile(again, fields));
    InputFields read;
    Require(ReadInputFieldFile(again, read) && read == fields);
}

} // namespace

void CheckInput(LoadedInput& loaded) {
    loaded.status = 0;
    ReadAndCheckInput(loaded.fields, loaded.model, requireNotice, loaded.status);
    Require(loaded.status == 0 || loaded.status == 1);
    requireFiniteModel(loaded.model);
}

bool LoadAndCheckInputFile(const std::string& path, LoadedInput& loaded) {
    loaded.fields = untouchedFields();
    if (!ReadInputFieldFile(path, loaded.fields)) {
        Require(loaded.fields == untouchedFields());
        return false;
    }
    for (const std::string& field : loaded.fields)
        Require(IsNumberText(field));
    NormalizeSupportFields(loaded.fields, requireNotice);
    // Each sketch is drawn after its own input check, the second only when the first passed.
    for (Axis axis : {Axis::X, Axis::Y}) {
        CheckInput(loaded);
        if (loaded.status == 1) break;
        requireFiniteSketch(BeamSketch(loaded.model, axis));
    }
    requireSavedAgain(path, loaded.fields);
    return true;
}

} // namespace kovalt::zwilar::fuzz
