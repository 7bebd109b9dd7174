#pragma once
// An XML document read as a stream of elements through expat: each element's start (with its
// attributes), its text and its end, names without their namespace prefix. No document type
// declaration is accepted, so no entity is declared and nothing outside the document is ever
// read or expanded: only the five predefined entities and character references are.

#include <string>
#include <string_view>
#include <vector>

namespace lumvex {

class xml_handler {
public:
    virtual ~xml_handler() = default;
    // attributes: name, value, name, value, ... (names without prefix).
    virtual void start(std::string_view name, const std::vector<std::string_view>& attributes) = 0;
    // The element's whole text (its direct character data), given at its end.
    virtual void end(std::string_view name, std::string_view text) = 0;
};

// Where the reading stands, for the handler's messages.
struct xml_place {
    long long line = 0;
    // The names of the open elements joined by '/', the current one last.
    std::string path;
};

// Reads data as one document. A handler may throw the program's error: it ends the reading and
// comes back as "Line %d of '%s', at %s: %s". A document that is not well-formed fails the same
// way with the parser's reason.
void read_xml(std::string_view data, const std::string& file_name, xml_handler& handler);

// Inside a handler: the line and the element path of the reading.
[[nodiscard]] xml_place current_xml_place();

}  // namespace lumvex
