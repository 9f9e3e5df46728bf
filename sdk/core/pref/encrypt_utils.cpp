#include "sdk/core/pref/encrypt_utils.h"

namespace Tavrin::Core::Pref {

engine::Result<std::string> EncryptUtils::Decrypt(std::string_view cipher) const {
    return m_cipher.Decrypt(cipher);
}

}  // namespace Tavrin::Core::Pref
