// Uses only the installed public API.
#include <iostream>

#include <halvoran/halvoran.hpp>

int main() {
    halvoran::clsHalvoran record;
    try {
        // The path cannot be opened, so this must throw; a normal return counts as a failure.
        record.InitConnection("Provider=SQLite;Data Source=/nonexistent/claims.db");
        return 1;
    } catch (const halvoran::Error& e) {
        if (e.source() != "Halvoran.InitConnection") return 1;
    }
    // Currency adds exactly in decimal; as doubles the sum would be 0.30000000000000004.
    const auto total = halvoran::Currency::parse("0.1") + halvoran::Currency::parse("0.2");
    std::cout << "consumer: " << total.toText() << "\n";
    return total.toText() == "0.3" ? 0 : 1;
}
