#pragma once

#include <QString>

namespace vuziri {

// & < > " as entities, so that text typed by the user shows as typed and can
// neither break nor script a page.
[[nodiscard]] QString escapeHtml(const QString& text);

} // namespace vuziri
