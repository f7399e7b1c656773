#pragma once
// The seven phrase classes of Narrantic and the factory that makes them by
// ProgID. GAME reaches them only through the library's exported factory.

#include <memory>
#include <string_view>

#include "common/process/phrase_library.h"

namespace tvr::narrantic {

// "TVR.clsNRT1" .. "TVR.clsNRT7"; null for any other ProgID.
std::unique_ptr<PhraseObject> CreatePhraseObject(std::string_view progId);

}  // namespace tvr::narrantic
