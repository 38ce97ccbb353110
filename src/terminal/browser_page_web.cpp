/*
 * Carries each BrowserPage call over to the JavaScript object Module.page. The C++ side passes
 * pointers into the program's memory, and the script bodies turn them into JavaScript values
 * before the page gets them. Waiting for a key is the one asynchronous call: the C++ code stands
 * still in it until the page's promise resolves, and the key's text comes back through a buffer
 * the object owns.
 */
#include "terminal/browser_page.h"

#include <emscripten.h>

#include <array>

namespace varmikon {
namespace {

// The key kinds as the page numbers them.
constexpr std::array kKinds = {PageKey::Kind::Text, PageKey::Kind::Erase, PageKey::Kind::Enter,
                               PageKey::Kind::Interrupt, PageKey::Kind::EndOfInput};
// Room in bytes for one piece of typed text; the page hands a longer paste or answer line
// over in pieces. Large, so that a long replayed line needs few trips to the page.
constexpr int kTextRoom = 1 << 16;

// slice() copies the colour bytes, so the page may keep them after the program has changed its
// memory; a subarray would be a view of that memory.
EM_JS(void, pageShow,
      (const char* rows, const char* colours, int count, int row, int column, int newScreen), {
  Module.page.show(UTF8ToString(rows), HEAPU8.slice(colours, colours + count), row, column,
                   newScreen !== 0);
});

// stringToUTF8 writes at most room bytes, the closing zero included. The buffer has to stay in
// place through the wait, as it is filled only after the await.
EM_ASYNC_JS(int, pageNextKey, (char* text, int room), {
  const key = await Module.page.nextKey(room);
  stringToUTF8(key.text || "", text, room);
  return key.kind;
});

// The page has to answer at once here: a promise is an object, so it would count as true.
EM_JS(int, pageKeyWaiting, (), { return Module.page.keyWaiting() ? 1 : 0; });

EM_JS(void, pageNotice, (const char* notice), { Module.page.notice(UTF8ToString(notice)); });

EM_JS(void, pageTranscript, (const char* text), { Module.page.transcript(UTF8ToString(text)); });

EM_JS(void, pageEnding, (const char* output, const char* error), {
  Module.page.ending(UTF8ToString(output), UTF8ToString(error));
});

EM_JS(int, pageReplaying, (), { return Module.page.replaying() ? 1 : 0; });

EM_JS(void, pageFinish, (int status, const char* folder), {
  Module.page.finish(status, UTF8ToString(folder));
});

}  // namespace

void BrowserPage::show(const PageGrid& grid) {
  pageShow(grid.rows.c_str(), grid.colours.data(), static_cast<int>(grid.colours.size()),
           grid.cursorRow, grid.cursorColumn, grid.newScreen ? 1 : 0);
}

BrowserPage::BrowserPage() : text_(kTextRoom) {}

PageKey BrowserPage::nextKey() {
  text_[0] = '\0';
  const int kind = pageNextKey(text_.data(), kTextRoom);
  PageKey key;
  // Kind 2, say, gives Enter; a number outside 0 to 4 leaves the kind a new PageKey starts with,
  // and the table is not read.
  if (kind >= 0 && kind < static_cast<int>(kKinds.size())) key.kind = kKinds[kind];
  key.text = text_.data();
  return key;
}

bool BrowserPage::keyWaiting() { return pageKeyWaiting() != 0; }

void BrowserPage::showNotice(const std::string& notice) { pageNotice(notice.c_str()); }

void BrowserPage::showTranscript(const std::string& transcript) {
  pageTranscript(transcript.c_str());
}

void BrowserPage::showEnding(const std::string& standardOutput, const std::string& errorLine) {
  pageEnding(standardOutput.c_str(), errorLine.c_str());
}

bool BrowserPage::replaying() const { return pageReplaying() != 0; }

void BrowserPage::finish(int status, const std::string& folder) {
  pageFinish(status, folder.c_str());
}

}  // namespace varmikon
