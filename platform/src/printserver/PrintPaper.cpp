// The paper a print goes on, read from the printer's media attributes.
#include "PrintPaper.h"

#include <string>

namespace {

// IPP gives media sizes and margins in hundredths of a millimetre.
constexpr double kMillimetres = 100.0;

int Member(const Cups& cups, ipp_t* collection, const char* name) {
    ipp_attribute_t* attribute =
        collection ? cups.ippFindAttribute(collection, name, IPP_TAG_INTEGER) : nullptr;
    return attribute ? cups.ippGetInteger(attribute, 0) : 0;
}

ipp_t* Collection(const Cups& cups, ipp_t* in, const char* name) {
    ipp_attribute_t* attribute =
        in ? cups.ippFindAttribute(in, name, IPP_TAG_BEGIN_COLLECTION) : nullptr;
    return attribute ? cups.ippGetCollection(attribute, 0) : nullptr;
}

// A media name in any of the forms lpoptions and servers use: "iso_a4_210x297mm", "A4".
const pwg_media_t* NamedMedia(const Cups& cups, const char* name) {
    if (!name || !*name) return nullptr;
    // A saved option may list the media with its source or type: "A4,Tray1".
    const std::string first = std::string(name).substr(0, std::string(name).find(','));
    const pwg_media_t* media = cups.pwgMediaForPWG(first.c_str());
    if (!media) media = cups.pwgMediaForLegacy(first.c_str());
    if (!media) media = cups.pwgMediaForPPD(first.c_str());
    return media;
}

bool SetSize(Paper& paper, int width, int length) {
    if (width <= 0 || length <= 0) return false;
    paper.width = width / kMillimetres;
    paper.length = length / kMillimetres;
    return true;
}

} // namespace

const char* const kPaperAttributes[2] = {"media-col-default", "media-default"};

Paper PaperFrom(const Cups& cups, ipp_t* printer, const char* savedMedia) {
    Paper paper;
    ipp_t* defaults = Collection(cups, printer, "media-col-default");
    ipp_t* size = Collection(cups, defaults, "media-size");
    const pwg_media_t* saved = NamedMedia(cups, savedMedia);
    ipp_attribute_t* keyword =
        printer ? cups.ippFindAttribute(printer, "media-default", IPP_TAG_ZERO) : nullptr;
    const pwg_media_t* named =
        NamedMedia(cups, keyword ? cups.ippGetString(keyword, 0, nullptr) : nullptr);
    const bool sized =
        (saved && SetSize(paper, saved->width, saved->length)) ||
        SetSize(paper, Member(cups, size, "x-dimension"), Member(cups, size, "y-dimension"));
    if (!sized && named) SetSize(paper, named->width, named->length);
    paper.left = Member(cups, defaults, "media-left-margin") / kMillimetres;
    paper.top = Member(cups, defaults, "media-top-margin") / kMillimetres;
    paper.right = Member(cups, defaults, "media-right-margin") / kMillimetres;
    paper.bottom = Member(cups, defaults, "media-bottom-margin") / kMillimetres;
    return paper;
}
