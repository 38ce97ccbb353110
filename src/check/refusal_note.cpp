/*
 * Turns the reason a handed-in file was refused into the words shown for it, empty when there was
 * no refusal.
 */
#include "check/refusal_note.h"

#include "codepage/cp866.h"

namespace varmikon {

std::string refusalNote(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
      return {};
    // A missing file and an unreadable one get the same words.
    case Refusal::Missing:
    case Refusal::Unreadable:
      return cp("не читается");
    case Refusal::Link:
      return cp("пропущен: символическая ссылка, а по ссылкам сданные файлы не читаются");
    case Refusal::FolderLink:
      return cp("пропущен: папка - символическая ссылка, а по ссылкам сданные файлы не "
                "читаются");
    case Refusal::NotRegular:
      return cp("пропущен: не обычный файл (папка, канал или устройство)");
    case Refusal::Unshowable:
      return cp("пропущен: в имени управляющие символы или знаки не в кодировке терминала");
  }
  // Reached only by a value that no case names.
  return {};
}

}  // namespace varmikon
