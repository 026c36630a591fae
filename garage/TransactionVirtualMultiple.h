#pragma once
#include <functional>
#include <vector>

#include "garage/TransactionVirtual.h"

namespace KvLib::Store {

/// Several coin purchases run as one; each is independent (a failure undoes nothing).
class TransactionVirtualMultiple {
public:
    using ExcecuteDelegate = std::function<void(TransactionVirtualMultiple&, bool)>;

    explicit TransactionVirtualMultiple(std::vector<TransactionVirtual> transactions);

    const std::vector<TransactionVirtual>& transactions() const { return m_transactions; }
    void transactions(std::vector<TransactionVirtual> value) { m_transactions = std::move(value); }

    /// Runs every purchase in order, then calls back once with the AND of their outcomes. An empty
    /// list never calls back.
    void Excecute(Store& store, const ExcecuteDelegate& callback);

private:
    std::vector<TransactionVirtual> m_transactions;
};

}  // namespace KvLib::Store
