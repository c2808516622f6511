// The three copies in which a chart keeps every setting that the end user may change.
#pragma once

namespace qg {

// Which copies of the tiered settings are shown and which are edited.
struct TierControl {
    int useUserSettings = 0;        // QGP_nUSEUSERSETTINGS: the user copies are in force
    int customizeHostSettings = 1;  // QGP_nCUSTOMIZEHOSTSETTINGS: menus and pages edit the host copies
    int changedByUser = 0;          // QGP_nCHANGEDBYUSER
    int userCustomized = 0;         // the user copies hold choices of the end user

    // Records an end-user change, and puts the copies that received it in force.
    void NoteUserChange() {
        changedByUser = 1;
        useUserSettings = customizeHostSettings ? 0 : 1;
        if (!customizeHostSettings)
            userCustomized = 1;
    }
};

// Drawing code reads `working` only; ReinitializeCustoms selects it from the other two.
template <class T>
struct Tiered {
    T host{};
    T user{};
    T working{};

    T& InForce(const TierControl& tiers) { return tiers.useUserSettings ? user : host; }
    const T& InForce(const TierControl& tiers) const { return tiers.useUserSettings ? user : host; }

    // The copy that popup commands and dialog pages write to.
    T& Edited(const TierControl& tiers) { return tiers.customizeHostSettings ? host : user; }

    void Select(const TierControl& tiers) { working = InForce(tiers); }

    // Starts the end user's copy from what the chart shows.
    void SeedUser() { user = working; }
};

}  // namespace qg
