#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "garage/StorePrice.h"

// Lets template documents hold plain records of the car's catalogue and upgrade kits as JSON
// objects: a record type lists its members once in `static void Members(V&& visit)` as
// visit("name", &R::member), and each member is read with the engine's codec of its own type (so
// references and asset paths work inside records). Missing members keep their defaults; unknown
// ones are refused, as for component fields.
template <class R>
struct RecordCodec {
    static constexpr engine::FieldKind kKind = engine::FieldKind::List;  // no record kind: only tools read it

    static bool Read(R& out, const nlohmann::json& v, engine::DocumentReader& reader, std::string& error) {
        if (!v.is_object()) {
            error = "expected a record (a JSON object)";
            return false;
        }
        for (auto it = v.begin(); it != v.end(); ++it) {
            bool known = false;
            bool ok = true;
            R::Members([&](const char* name, auto R::*member) {
                if (known || it.key() != name) return;
                known = true;
                using M = std::remove_reference_t<decltype(out.*member)>;
                std::string inner;
                if (!engine::FieldCodec<M>::Read(out.*member, it.value(), reader, inner)) {
                    error = "member '" + it.key() + "': " + inner;
                    ok = false;
                }
            });
            if (!known) {
                error = "unknown member '" + it.key() + "'";
                return false;
            }
            if (!ok) return false;
        }
        return true;
    }
    static nlohmann::json Write(const R& r, engine::DocumentWriter& writer) {
        nlohmann::json out = nlohmann::json::object();
        R::Members([&](const char* name, auto R::*member) {
            using M = std::remove_reference_t<decltype(r.*member)>;
            out[name] = engine::FieldCodec<std::remove_const_t<M>>::Write(r.*member, writer);
        });
        return out;
    }
};

/// A price in a document: {"currency": "coin1", "price": 1000}.
template <>
struct engine::FieldCodec<StorePrice> {
    static constexpr engine::FieldKind kKind = engine::FieldKind::List;
    static bool Read(StorePrice& out, const nlohmann::json& v, engine::DocumentReader& reader, std::string& error) {
        if (!v.is_object() || !v.contains("price") || !v["price"].is_number_integer()) {
            error = "expected {\"currency\": ..., \"price\": <whole number>}";
            return false;
        }
        eCurrency currency = eCurrency::coin1;
        if (v.contains("currency") && !engine::FieldCodec<eCurrency>::Read(currency, v["currency"], reader, error)) return false;
        out = StorePrice(currency, v["price"].get<int>());
        return true;
    }
    static nlohmann::json Write(const StorePrice& p, engine::DocumentWriter& writer) {
        return {{"currency", engine::FieldCodec<eCurrency>::Write(p.Currency(), writer)}, {"price", p.Price()}};
    }
};
