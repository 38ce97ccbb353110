// The names under which the teachers' page keeps handed-in files in the check's memory: a
// dropped file's own name, or its path inside a dropped folder. Whatever a name holds, the
// file stays inside the folder the page made for it.
"use strict";

(() => {
  const Varmikon = (window.Varmikon = window.Varmikon || {});

  const DATA_FILES = ["BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"];
  Varmikon.DATA_FILES = DATA_FILES;

  // The path inside the folder, its parts joined by "/"; null for a name that would leave
  // the folder (a part "..") or cannot be a file's name (a NUL, nothing at all). Empty
  // parts and "." are dropped, so "/group//./a.OUT" is "group/a.OUT"; a backslash is a
  // character of the name, as the memory file system has it.
  function handedPath(given) {
    if (typeof given !== "string" || given.includes("\0")) return null;
    const parts = given.split("/").filter((part) => part !== "" && part !== ".");
    if (parts.length === 0 || parts.includes("..")) return null;
    return parts.join("/");
  }

  // What a file is to the page, by its name: one of the data files, a table of variants,
  // an answer file (NAME.txt, as the class replay takes it) or a report.
  function handedKind(path) {
    const name = path.slice(path.lastIndexOf("/") + 1);
    if (DATA_FILES.includes(name.toUpperCase())) return "data";
    if (/\.csv$/i.test(name)) return "variants";
    if (name.endsWith(".txt")) return "answers";
    return "report";
  }

  // The folder of a path, "" at the top.
  function folderOf(path) {
    const at = path.lastIndexOf("/");
    return at < 0 ? "" : path.slice(0, at);
  }

  Object.assign(Varmikon, { handedPath, handedKind, folderOf });
})();
