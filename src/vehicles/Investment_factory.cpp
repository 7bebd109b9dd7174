/*
 * Turns a type number into a new vehicle owned by the caller; the register builds its vehicles
 * here when loading and copying.
 */
#include "vehicles/Investment_factory.h"

#include "vehicles/Deposit_investment.h"
#include "vehicles/Share_investment.h"

namespace lumvex {

std::unique_ptr<investment> create_investment(int type) {
    std::unique_ptr<investment> vehicle;
    switch (type) {
    case property_type: vehicle = std::make_unique<investment>(); break;
    case equities_type: vehicle = std::make_unique<share_investment>(); break;
    case account_type: vehicle = std::make_unique<deposit_investment>(); break;
    // Callers must check for null; the register then falls back to a property.
    default: return nullptr;
    }
    vehicle->set_type(type);
    return vehicle;
}

}  // namespace lumvex
