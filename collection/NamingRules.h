#pragma once
// Whether the names below the help root keep the naming rules. The lists
// read a name back up to its first character that is not a title character,
// and take a title from its first letter on; a name that breaks either rule
// would come back cut or empty, and its page would reshape the contents tree.
// The scan leaves such pages out and names them in the build error report.

#include <string>

namespace zant {

// A page's file name: title characters only, and a letter before its
// extension (the last ".").
bool PageNameKeepsRules(const std::string& name);

// A folder's name: title characters only, and at least one letter.
bool FolderNameKeepsRules(const std::string& name);

// Every folder name of `folder` below `helpRoot` keeps the rules; the
// folders above the help root are not judged. A folder that does not lie
// textually below the help root is not judged either.
bool FolderNamesBelowRootKeepRules(const std::string& helpRoot, const std::string& folder);

}  // namespace zant
