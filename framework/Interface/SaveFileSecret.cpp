// Hands the product's save-file secret to the cipher as soon as the configuration exists.

#include "engine/platform/Console.h"
#include "framework/Data/Crypto.h"
#include "framework/Interface/ProductConfig.h"

namespace KiboUtils::Interface {
namespace {

const bool secretListener = [] {
    ProductConfig::addCreatedListener([](ProductConfig& config) {
        if (!Data::Crypto::IsValidSecret(config.SAVE_FILE_SECRET)) {
            Data::Crypto::ResetConfiguration();
            kibo::Console::error(
                "SAVE_FILE_SECRET of ProductConfig must be eight ASCII characters; save files can be neither read nor "
                "written.");
            return;
        }
        Data::Crypto::Configure(config.SAVE_FILE_SECRET);
    });
    return true;
}();

}  // namespace
}  // namespace KiboUtils::Interface
