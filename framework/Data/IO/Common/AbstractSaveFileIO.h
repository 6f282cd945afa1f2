#pragma once
// What the storage layers share: their own cipher, the completion event, and the reading of a
// stored copy (decrypted once, or twice for copies that were encrypted twice).

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "framework/Data/IO/Common/ICrypto.h"
#include "framework/Data/IO/Common/ISaveFileIO.h"

namespace KiboUtils::Data::IO::Common {

template <class T>
class AbstractSaveFileIO : public ISaveFileIO {
    static_assert(std::is_base_of_v<ICrypto, T> && std::is_default_constructible_v<T>);

public:
    kibo::SubscriptionId AddFileWriteCompelte(FileWriteHandler handler) override {
        return FileWriteCompelte.subscribe(std::move(handler));
    }
    void RemoveFileWriteCompelte(kibo::SubscriptionId handler) override { FileWriteCompelte.unsubscribe(handler); }

    static bool TryVerify(const std::string& contents) { return nlohmann::json::accept(contents); }

protected:
    // The document text of a stored copy; raises kibo::FormatError(failureText) when neither one nor
    // two decryptions give JSON. Decryption errors propagate.
    std::string DecryptStored(const std::string& text, const char* failureText) {
        std::string once = crypto.Decrypt(text);
        if (TryVerify(once)) return once;
        std::string twice = crypto.Decrypt(once);
        if (TryVerify(twice)) return twice;
        throw kibo::FormatError(failureText);
    }
    void RaiseWriteComplete(bool success) {
        if (FileWriteCompelte.hasSubscribers()) FileWriteCompelte.raise(success);
    }

    T crypto;
    kibo::Event<bool> FileWriteCompelte;
};

}  // namespace KiboUtils::Data::IO::Common
