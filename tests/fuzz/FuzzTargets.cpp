// The readers of outside input, each as a fuzz target, with the properties each one promises.
#include <filesystem>
#include <sstream>
#include <string>

#include "core/Crypto.h"
#include "core/LevelUpgradeResolve.h"
#include "core/MissionsData.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Template.h"
#include "engine/ui/RichText.h"
#include "garage/CarPricesRemote.h"
#include "garage/StoreInventorySerializer.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/MilestoneSerializer.h"
#include "platform/RemoteJsonReader.h"
#include "rewards/referralPendingList.h"
#include "tests/fuzz/FuzzDriver.h"
#include "tests/support/TempDir.h"
#include "ui/LanguageManager.h"

namespace fuzz {
namespace {

// Most pieces open an object or array and leave it open. The mutator can repeat a piece up to 4096
// times, which turns them into very deep nesting.
const std::vector<std::string> kJson = {"{\"nodes\":[", "{\"States\":[", "{\"Number\":", "\"BestTime\":",
                                        "\"car\":",      "\"level\":[",    "\"upgrades\":[", "\"MissionType\":",
                                        "{\"a\":",       "[",              "\"list_car_prices\":[", "\"scores\":{"};
// Covers the constructs that switch how the text is read, such as CDATA and comments, and &#0;, a
// character reference that XML does not allow.
const std::vector<std::string> kXml = {"<t name=\"k\">", "</t>", "<b>", "</b>", "<![CDATA[", "]]>", "<!--", "-->",
                                       "&amp;", "&#0;", "<?xml version=\"1.0\"?>", "<texts>", "</texts>"};
// Holds complete tags, a size far beyond normal use, and two tags cut off before their value and
// closing bracket.
const std::vector<std::string> kRich = {"<b>", "</b>", "<i>", "</i>", "<color=#ff0000>", "<color=red>", "</color>",
                                        "<size=20>", "<size=1e9>", "</size>", "<color=", "<size="};

// A progress document that loads must save back into one that loads into the same record: the
// game never writes a file it cannot read again.
template <class Store, class Record>
void RoundTrip(const std::optional<Record>& first) {
    // A refused document is a valid outcome, so there is nothing to check.
    if (!first) return;
    const auto again = Store::FromJson(Store::ToJson(*first));
    Check(again.has_value(), "a document that loads saves into one that does not");
    // The records are compared, not the texts: the input may be laid out differently from what
    // ToJson writes.
    Check(*again == *first, "a document changes when saved and loaded again");
}

}  // namespace

const std::vector<Target>& Targets() {
    // Built on the first call and kept for the whole run, because main holds a pointer to the
    // chosen entry. The name selects the target and also feeds the seed of the generator, so
    // renaming a target changes its mutants. Where a result is cast to void, the target checks
    // only that the reader returns: an exception that escapes ends the program through abort, and
    // the signal handler saves the input.
    static const std::vector<Target> targets = {
        {"remote_config", [](std::string_view in) { (void)LocalRemoteConfigService::ParseValues(std::string(in)); },
         kJson},
        {"remote_record",
         [](std::string_view in) {
             if (auto reader = RemoteJsonReader::Open(in, "fuzz")) (void)reader;
             (void)CarPricesRemote::FromJson(in);
         },
         kJson},
        {"missions", [](std::string_view in) { RoundTrip<MissionsData>(MissionsData::FromJson(in)); }, kJson},
        {"upgrades", [](std::string_view in) { RoundTrip<LevelUpgradeResolve>(LevelUpgradeResolve::FromJson(in)); },
         kJson},
        {"referral",
         [](std::string_view in) {
             const auto list = referralPendingList::FromJson(in);
             // Weaker than RoundTrip: the saved list must load again, but its contents are not
             // compared.
             if (list) Check(referralPendingList::FromJson(list->ToJson()).has_value(), "a list does not reload");
         },
         kJson},
        {"data_file",
         // The encrypted file as read from disk: padding and block checks, then the document.
         [](std::string_view in) {
             // CryptoError is a normal refusal of damaged bytes, as is an empty result. Any other
             // exception is let through and stops the run.
             try {
                 const auto text = Crypto::DecryptFromBytes(Crypto::Bytes(in.begin(), in.end()), Crypto::Password,
                                                            Crypto::IV);
                 if (text) RoundTrip<MissionsData>(MissionsData::FromJson(*text));
             } catch (const CryptoError&) {
             }
         },
         {},
         [](const std::string& plain) {
             // The corpus holds plain documents. Encrypting them with the same password and IV as
             // the reader uses gives seeds that decrypt, and the mutator then edits the encrypted
             // bytes.
             const auto cipher = Crypto::EncryptToBytes(plain, Crypto::Password, Crypto::IV);
             return std::string(cipher.begin(), cipher.end());
         }},
        {"game_services",
         [](std::string_view in) {
             // Static, so one folder serves all the inputs of a run instead of a new one for each
             // mutant.
             static testsupport::TempDir dir;
             const auto file = dir.Path() / "game_services.json";
             {
                 // A new file each time: rewriting a truncated one makes ext4 flush it on close.
                 std::filesystem::remove(file);
                 std::FILE* out = std::fopen(file.c_str(), "wb");
                 Check(out != nullptr, "cannot write the input file");
                 std::fwrite(in.data(), 1, in.size(), out);
                 // Closing flushes the buffered bytes; the service created below would otherwise
                 // find a file that is empty or cut short.
                 std::fclose(out);
             }
             // Creating the service on this file is the whole test; no property of the result is
             // checked.
             LocalGameServices services(LocalGameServices::Settings{}, file);
         },
         kJson},
        {"language", [](std::string_view in) { (void)LanguageManager::ReadTexts(in, "fuzz.xml"); }, kXml},
        {"template",
         [](std::string_view in) {
             // As an asset is read: bounded parse, then the document checks.
             auto doc = engine::JsonReader::Parse(in, "fuzz.json", nullptr, {.maxBytes = 64u << 20, .maxDepth = 256});
             // An opener repeated 4096 times goes past the 256 levels allowed, so the parse can be
             // refused and doc left empty. The 64 MiB limit is far above the 256 KiB a mutant can
             // reach.
             if (doc) (void)engine::Template::FromJson("fuzz.json", *doc);
         },
         {"{\"name\":\"a\",\"children\":[", "{\"objects\":[", "\"components\":[", "{\"type\":\"Transform\"",
          "\"fields\":{", "\"template\":\"x\"", "\"position\":[", "\"layer\":"}},
        {"rich_text", [](std::string_view in) { (void)engine::RichText::Parse(in); }, kRich},
        {"inventory",
         // The store's inventory bytes of the cloud save: counts and lengths from outside.
         [](std::string_view in) {
             KvLib::Store::StoreInventorySerializer inventory;
             if (inventory.DeserializeFromByteArray(in)) {
                 KvLib::Store::StoreInventorySerializer again;
                 // Whatever was accepted must be written as bytes that are accepted again; the two
                 // inventories are not compared.
                 Check(again.DeserializeFromByteArray(inventory.SerializeToByteArray()), "an inventory does not reload");
             }
         },
         {std::string("\xff\xff\xff\x7f", 4), std::string("\0\0\0\x80", 4), std::string(4, '\0')},
         // A corpus file lists "product key value" lines; the seed is their bytes as the store writes them.
         [](const std::string& lines) {
             KvLib::Store::StoreInventorySerializer inventory;
             std::istringstream in(lines);
             std::string product, key, value;
             // Reading splits at white space, so a value can't contain a space, and an incomplete
             // group at the end is dropped.
             while (in >> product >> key >> value) {
                 // Starts from the product's existing entry, so lines for the same product add up:
                 // "a x 1" and "a y 2" give one product with two keys.
                 KvLib::Store::StringDictionary entry = inventory.GetProduct(product).value_or(KvLib::Store::StringDictionary{});
                 entry.Set(key, value);
                 inventory.SetProduct(product, entry);
                 // The same entry is also stored as a currency, so the seed bytes hold currency
                 // data as well as products.
                 inventory.SetCurrency("silver", entry);
             }
             return inventory.SerializeToByteArray();
         }},
        {"milestones", [](std::string_view in) { (void)MilestoneSerializer::DesSerializeFromString(in); },
         {"\"", "\":\"", ",", "{", "}"}},
    };
    return targets;
}

}  // namespace fuzz
