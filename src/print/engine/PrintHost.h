#pragma once
// What the print engine and its renderers need of the main screen, which
// sits above them and implements this.
class PrintHost {
public:
    virtual ~PrintHost() = default;
    // The rows selected in the member grid (DBGrid1's SelBookmarks).
    virtual long selectedCount() const = 0;
};
