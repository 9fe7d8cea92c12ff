#pragma once
// The commands a page view carries out on the page it shows (print, copy,
// select all) and how it goes about them, numbered as the viewer's ExecWB
// numbers them. The help viewer's commands give them; the page views of the
// window system carry them out.

namespace zant {

enum class PageCommand { Print = 6, Copy = 12, SelectAll = 17 };

// DontPromptUser prints on the default printer without the print dialog;
// the other two show it. Copy and Select All ask nothing either way.
enum class PageCommandOption { DoDefault = 0, PromptUser = 1, DontPromptUser = 2 };

}  // namespace zant
