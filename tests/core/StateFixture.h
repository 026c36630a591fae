#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Crypto.h"
#include "core/ICoinStore.h"
#include "core/LevelUpgradeResolve.h"
#include "core/MissionsData.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TempDir.h"

/// A fresh data folder, an empty in-memory settings store and unloaded stores, as in a new install.
class StateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(_dir.Path());
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        MissionsData::Unload();
        LevelUpgradeResolve::Unload();
        ICoinStore::SetCurrent(nullptr);
    }
    void TearDown() override {
        MissionsData::Unload();
        LevelUpgradeResolve::Unload();
        ICoinStore::SetCurrent(nullptr);
        engine::PlayerPrefs::DeleteAll();
    }

    /// The plaintext of a data file written by the stores.
    static std::string Plain(const std::filesystem::path& file) {
        const auto bytes = engine::DataFolder::Read(file);
        if (!bytes) return "<missing>";
        return Crypto::DecryptFromBytes(Crypto::Bytes(bytes->begin(), bytes->end()), Crypto::Password, Crypto::IV)
            .value_or("<empty>");
    }
    /// Writes a data file as the stores would.
    static void WritePlain(const std::filesystem::path& file, const std::string& text) {
        const auto cipher = Crypto::EncryptToBytes(text, Crypto::Password, Crypto::IV);
        ASSERT_TRUE(engine::DataFolder::WriteAtomic(file, std::string(cipher.begin(), cipher.end())));
    }

    testsupport::TempDir _dir;
};

/// A coin store with stored legacy products and per-level upgrade products.
class FakeUpgradeStore : public ICoinStore {
public:
    std::vector<std::string> boughtIds;
    std::vector<UpgradeLevelProduct> levels;

    bool IsCarOwned(eCar) const override { return false; }
    std::optional<float> RemoteCarPrice(eCar) const override { return std::nullopt; }
    float SilverBalance() const override { return 0; }
    void AddSilverWithoutSaving(float) override {}
    void Reset() override {}
    bool IsStoredProductBought(const std::string& id) const override {
        for (const auto& bought : boughtIds)
            if (bought == id) return true;
        return false;
    }
    std::vector<UpgradeLevelProduct> UpgradeLevels() const override { return levels; }
};
