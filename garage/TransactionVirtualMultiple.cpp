/*
 * Runs its purchases one after another and folds their outcomes into a single flag.
 */
#include "garage/TransactionVirtualMultiple.h"

namespace KvLib::Store {

TransactionVirtualMultiple::TransactionVirtualMultiple(std::vector<TransactionVirtual> transactions)
    : m_transactions(std::move(transactions)) {}

void TransactionVirtualMultiple::Excecute(Store& store, const ExcecuteDelegate& callback) {
    bool success = true;
    size_t done = 0;
    const size_t total = m_transactions.size();
    for (auto& transaction : m_transactions) {
        transaction.Excecute(store, [&](TransactionVirtual&, bool outcome) {
            success = success && outcome;
            // Each purchase calls back before its Excecute returns, so the captured locals are
            // still alive and the last purchase brings done up to total.
            if (++done == total && callback) callback(*this, success);
        });
    }
}

}  // namespace KvLib::Store
