#pragma once

#include <QString>

namespace vuziri::batch {

// The codebook of the exports, in Hungarian: one section per column of the
// CSV and xlsx export and one per variable of the SPSS file, each with its
// meaning and its values. Lines end in CR LF, like the CSV.
[[nodiscard]] QString codebookText();

} // namespace vuziri::batch
