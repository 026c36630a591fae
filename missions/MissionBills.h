#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "missions/MissionEvent.h"

#include "city/AICarScript.h"

/// Collect the bills a marked traffic car drops every half second; pays 100 coins a bill plus the
/// drift, hang time and overtakes scores.
class MissionBills : public MissionEvent {
public:
    static void Reflect(engine::TypeBuilder<MissionBills>& type);

    int getBillsCollected() const { return _contBillsCollect; }
    int ContBillsCollect() const override { return _contBillsCollect; }
    /// One more bill picked up, unless the run has ended.
    void addBillCollected();
    /// Looks for the bills car while none is known; otherwise drops a bill above it unless one lies
    /// within 3.5 m of it already.
    void spawnIaCarBills();
    /// The first traffic car marked to drop bills, or null.
    AICarScript* getIaCarBills();
    AICarScript* IaCarBills() const { return _iaCarBills.Get(); }

protected:
    void Start() override;
    void Update() override;
    const char* Kind() const override { return "bill"; }
    int Coins() const override;

private:
    int _contBillsCollect = 0;
    engine::TemplateRef _bill;
    engine::Ref<AICarScript> _iaCarBills;
    bool _warnedNoBillsCar = false;
};
