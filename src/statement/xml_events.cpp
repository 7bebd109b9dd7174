/*
 * Feeds a document to expat and passes its elements on to an xml_handler. One reading record on
 * read_xml's stack carries the state between expat's callbacks: on_start opens an element, on_text
 * adds to its text, and on_end hands that text over and closes the element. An exception from the
 * handler must not unwind through expat's C code, so the callbacks store it and stop the parser;
 * read_xml throws it again once XML_Parse has returned.
 */
#include "statement/xml_events.h"

#include <expat.h>

#include <exception>
#include <limits>
#include <memory>

#include "platform/errors.h"
#include "platform/texts.h"
#include "statement/exchange_statement.h"

namespace lumvex {
namespace {

// "ns:Stmt" gives "Stmt"; a name without a colon comes back whole. The result points into name and
// lives no longer than it.
std::string_view local_name(const XML_Char* name) {
    std::string_view text(name);
    const std::size_t colon = text.rfind(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

struct reading {
    XML_Parser parser = nullptr;
    xml_handler* handler = nullptr;
    // The open elements' names: the first depth entries; the strings are kept for reuse.
    std::vector<std::string> names;
    std::size_t depth = 0;
    // The text of each open element, back to back; where each begins.
    std::string text;
    // Nested texts form a stack. If an element holds "x", then a child with "y", then "z", the
    // child begins at 1: its end takes "y" and cuts the text back to "x", so the parent ends with
    // "xz".
    std::vector<std::size_t> text_begin;
    // Views into expat's own strings, good only during the start call they are filled for.
    std::vector<std::string_view> attributes;
    std::exception_ptr failure;
    std::string refusal;

    void stop() { XML_StopParser(parser, XML_FALSE); }
};

// The innermost reading on this thread, null outside read_xml. It lets current_xml_place find the
// parser without being handed it.
thread_local reading* current = nullptr;

// Takes depth apart from names because names still holds the strings of closed elements after the
// open ones.
std::string path_of(const std::vector<std::string>& names, std::size_t depth) {
    std::string path;
    for (std::size_t i = 0; i < depth; ++i) {
        const std::string& name = names[i];
        if (!path.empty()) path += '/';
        path += name;
    }
    return path;
}

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& r = *static_cast<reading*>(data);
    if (r.depth == r.names.size()) r.names.emplace_back();
    r.names[r.depth++].assign(local_name(name));
    r.text_begin.push_back(r.text.size());
    r.attributes.clear();
    for (const XML_Char** a = attributes; *a; a += 2) {
        r.attributes.push_back(local_name(a[0]));
        r.attributes.emplace_back(a[1]);
    }
    try {
        r.handler->start(r.names[r.depth - 1], r.attributes);
    } catch (...) {
        r.failure = std::current_exception();
        r.stop();
    }
}

void XMLCALL on_end(void* data, const XML_Char*) {
    auto& r = *static_cast<reading*>(data);
    const std::size_t begin = r.text_begin.back();
    try {
        r.handler->end(r.names[r.depth - 1], std::string_view(r.text).substr(begin));
    } catch (...) {
        r.failure = std::current_exception();
        r.stop();
        // Leaving before the element is popped keeps it as the last part of the path in the
        // message.
        return;
    }
    r.text.resize(begin);
    r.text_begin.pop_back();
    --r.depth;
}

void XMLCALL on_text(void* data, const XML_Char* s, int len) {
    auto& r = *static_cast<reading*>(data);
    // expat may split one run of text over several calls, so each is appended.
    if (r.depth > 0) r.text.append(s, static_cast<std::size_t>(len));
}

void XMLCALL on_doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto& r = *static_cast<reading*>(data);
    r.refusal = message_text(QT_TRANSLATE_NOOP("Messages", "a document type declaration is not accepted"));
    r.stop();
}

void XMLCALL on_entity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                       const XML_Char*, const XML_Char*) {
    auto& r = *static_cast<reading*>(data);
    r.refusal = message_text(QT_TRANSLATE_NOOP("Messages", "an entity declaration is not accepted"));
    r.stop();
}

struct parser_free {
    void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

}  // namespace

xml_place current_xml_place() {
    xml_place place;
    if (!current) return place;
    place.line = static_cast<long long>(XML_GetCurrentLineNumber(current->parser));
    place.path = path_of(current->names, current->depth);
    return place;
}

void read_xml(std::string_view data, const std::string& file_name, xml_handler& handler) {
    std::unique_ptr<XML_ParserStruct, parser_free> parser(XML_ParserCreate(nullptr));
    if (!parser) throw std::bad_alloc();
    reading r;
    r.parser = parser.get();
    r.handler = &handler;
    XML_SetUserData(r.parser, &r);
    XML_SetElementHandler(r.parser, on_start, on_end);
    XML_SetCharacterDataHandler(r.parser, on_text);
    XML_SetStartDoctypeDeclHandler(r.parser, on_doctype);
    XML_SetEntityDeclHandler(r.parser, on_entity);
    XML_SetParamEntityParsing(r.parser, XML_PARAM_ENTITY_PARSING_NEVER);

    // A handler may itself call read_xml; the outer reading is put back afterwards, so that its
    // places are reported again.
    reading* const outer = current;
    current = &r;
    // Fed in pieces that fit expat's int length.
    XML_Status status = XML_STATUS_OK;
    std::size_t at = 0;
    constexpr std::size_t piece = std::size_t{1} << 30;
    // The body runs at least once, so empty data still gets a final call, which expat fails for
    // having no element.
    do {
        const std::size_t n = std::min(piece, data.size() - at);
        const bool last = at + n == data.size();
        status = XML_Parse(r.parser, data.data() + at, static_cast<int>(n), last ? XML_TRUE : XML_FALSE);
        at += n;
    } while (status == XML_STATUS_OK && at < data.size());
    const long long line = static_cast<long long>(XML_GetCurrentLineNumber(r.parser));
    const std::string path = path_of(r.names, r.depth);
    current = outer;

    // A stopped parser also returns an error status, so the stored causes are looked at first;
    // otherwise the message would only say that parsing was aborted.
    if (r.failure) {
        try {
            // Only the program's own error gains the line and path; anything else, such as
            // std::bad_alloc, passes on unchanged.
            std::rethrow_exception(r.failure);
        } catch (const error& e) {
            throw exchange_error(line, file_name, e.what(), path);
        }
    }
    if (!r.refusal.empty()) throw exchange_error(line, file_name, r.refusal, path);
    if (status != XML_STATUS_OK) {
        const XML_Error code = XML_GetErrorCode(r.parser);
        if (code == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
        throw exchange_error(
            line, file_name,
            message_text(QT_TRANSLATE_NOOP("Messages", "the XML is not well-formed: %1"), {XML_ErrorString(code)}),
            path);
    }
}

}  // namespace lumvex
