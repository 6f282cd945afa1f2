/*
 * Activates a configuration object and checks that its save-file secret reaches the process-wide
 * Crypto settings. A secret of the wrong length must leave those settings empty and log one error.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/Data/Crypto.h"
#include "framework/Interface/ProductConfig.h"
#include "tests/support/TestEngine.h"

namespace {

using KiboUtils::Data::Crypto;
using KiboUtils::Interface::ProductConfig;

// The configuration is created with the given secret, as the start scene would create it.
void createConfig(const std::string& secret) {
    auto object = kibo::SceneObject::create("CONFIG");
    // Inactive while the component is added, so the secret is in place before activation puts it
    // to use.
    object->setActive(false);
    object->addComponent<ProductConfig>()->SAVE_FILE_SECRET = secret;
    object->setActive(true);
}

TEST(SaveFileSecretTest, TheProductSecretKeysTheSaveFiles) {
    kibo::test::TestEngine engine;
    Crypto::ResetConfiguration();
    createConfig("K1b0Rev!");
    ASSERT_TRUE(Crypto::IsConfigured());
    EXPECT_EQ(Crypto().Encrypt(R"({"a":1})"), "FmU1KlUnQ6Y=");
    Crypto::ResetConfiguration();
}

TEST(SaveFileSecretTest, AMissingOrMalformedSecretIsAClearStartUpError) {
    for (const char* secret : {"UNDEFINED", "", "K1b0Rev", "K1b0Rev!!"}) {
        kibo::test::TestEngine engine;
        // Starting from a valid setup shows that a bad secret clears the earlier one too.
        Crypto::Configure("Earlier1");
        createConfig(secret);
        EXPECT_FALSE(Crypto::IsConfigured()) << secret;
        EXPECT_EQ(engine.count("SAVE_FILE_SECRET of ProductConfig must be eight ASCII characters"), 1) << secret;
        // An empty string is found in any line, so the search is limited to the seven and nine
        // character secrets.
        if (std::string(secret).size() > 3 && std::string(secret) != "UNDEFINED") {
            for (const auto& line : engine.lines())
                EXPECT_EQ(line.find(secret), std::string::npos) << "the secret is never logged";
        }
    }
}

}  // namespace
