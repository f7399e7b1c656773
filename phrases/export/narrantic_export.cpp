// The library's one entry point: GAME makes every phrase object through it.

#include "common/process/phrase_library.h"
#include "phrases/narrantic.h"

extern "C" __attribute__((visibility("default"))) tvr::PhraseObject* NarranticCreateObject(const char* progId) {
  if (progId == nullptr) return nullptr;
  return tvr::narrantic::CreatePhraseObject(progId).release();
}
