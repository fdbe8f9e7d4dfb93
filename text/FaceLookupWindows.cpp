// Faces found the way Windows finds them: Tahoma in the fonts folder; for what Tahoma lacks, the
// faces that Windows links to Tahoma, in the registry's order, then DirectWrite's system fallback,
// which knows every installed face and the user's language.
#include "text/FaceLookupWindows.h"

#include <dwrite_2.h>
#include <shlobj.h>
#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <stdexcept>

namespace ui {
namespace {

using Microsoft::WRL::ComPtr;

std::wstring Utf16(std::u32string_view characters) {
    std::wstring text;
    for (char32_t c : characters) {
        if (c < 0x10000) {
            text += static_cast<wchar_t>(c);
        } else {
            text += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return text;
}

// The user's language, which decides between the Chinese, Japanese and Korean forms of a
// character that they share.
std::wstring UserLocale() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    return GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0 ? name : L"en-US";
}

// The text that DirectWrite's fallback looks at: one piece of text in one language, read left to
// right. It lives on the stack for one call, so counting references would change nothing.
class TextSource final : public IDWriteTextAnalysisSource {
public:
    TextSource(std::wstring text, std::wstring locale)
        : text_(std::move(text)), locale_(std::move(locale)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == __uuidof(IUnknown) || id == __uuidof(IDWriteTextAnalysisSource)) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE GetTextAtPosition(UINT32 position, const WCHAR** text,
                                                UINT32* length) override {
        const bool inside = position < Size();
        *text = inside ? text_.data() + position : nullptr;
        *length = inside ? Size() - position : 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTextBeforePosition(UINT32 position, const WCHAR** text,
                                                    UINT32* length) override {
        const bool inside = position > 0 && position <= Size();
        *text = inside ? text_.data() : nullptr;
        *length = inside ? position : 0;
        return S_OK;
    }
    DWRITE_READING_DIRECTION STDMETHODCALLTYPE GetParagraphReadingDirection() override {
        return DWRITE_READING_DIRECTION_LEFT_TO_RIGHT;
    }
    HRESULT STDMETHODCALLTYPE GetLocaleName(UINT32 position, UINT32* length,
                                            const WCHAR** locale) override {
        *length = position < Size() ? Size() - position : 0;
        *locale = locale_.c_str();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetNumberSubstitution(
        UINT32 position, UINT32* length, IDWriteNumberSubstitution** substitution) override {
        *length = position < Size() ? Size() - position : 0;
        *substitution = nullptr;
        return S_OK;
    }

    UINT32 Size() const { return static_cast<UINT32>(text_.size()); }

private:
    std::wstring text_;
    std::wstring locale_;
};

// DirectWrite with system fallback came with Windows 8.1; before that there is none.
IDWriteFactory2* Factory() {
    static ComPtr<IDWriteFactory2> factory = [] {
        ComPtr<IDWriteFactory2> made;
        if (FAILED(DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory2),
                                       reinterpret_cast<IUnknown**>(made.GetAddressOf()))))
            made.Reset();
        return made;
    }();
    return factory.Get();
}

// The file of a face that lies in a local file; nothing for a face of several files or one that
// a font loader of another kind provides.
std::optional<FaceFile> FileOf(IDWriteFontFace* face) {
    UINT32 files = 0;
    if (FAILED(face->GetFiles(&files, nullptr)) || files != 1) return std::nullopt;
    ComPtr<IDWriteFontFile> file;
    ComPtr<IDWriteFontFileLoader> loader;
    ComPtr<IDWriteLocalFontFileLoader> local;
    const void* key = nullptr;
    UINT32 keySize = 0;
    UINT32 length = 0;
    if (FAILED(face->GetFiles(&files, file.GetAddressOf())) ||
        FAILED(file->GetReferenceKey(&key, &keySize)) || FAILED(file->GetLoader(&loader)) ||
        FAILED(loader.As(&local)) || FAILED(local->GetFilePathLengthFromKey(key, keySize, &length)))
        return std::nullopt;
    std::wstring path(length + 1, L'\0');
    if (FAILED(local->GetFilePathFromKey(key, keySize, path.data(), length + 1)))
        return std::nullopt;
    path.resize(length);
    return FaceFile{path, static_cast<int>(face->GetIndex())};
}

std::optional<FaceFile> FileOf(IDWriteFont* font) {
    ComPtr<IDWriteFontFace> face;
    if (FAILED(font->CreateFontFace(&face))) return std::nullopt;
    return FileOf(face.Get());
}

// A device context with a font of GDI's selected, and what it holds released at the end.
class FontInContext {
public:
    explicit FontInContext(const LOGFONTW& font)
        : font_(CreateFontIndirectW(&font)), context_(CreateCompatibleDC(nullptr)) {
        if (font_ && context_) previous_ = SelectObject(context_, font_);
    }
    ~FontInContext() {
        if (previous_) SelectObject(context_, previous_);
        if (context_) DeleteDC(context_);
        if (font_) DeleteObject(font_);
    }
    FontInContext(const FontInContext&) = delete;
    FontInContext& operator=(const FontInContext&) = delete;

    HDC Context() const { return previous_ ? context_ : nullptr; }

private:
    HFONT font_;
    HDC context_;
    HGDIOBJ previous_ = nullptr;
};

// The faces linked to Tahoma: the registry's, read when first needed, or those a test gave.
std::unique_ptr<LinkedFaces>& LinkedToTahoma() {
    static std::unique_ptr<LinkedFaces> faces;
    return faces;
}

}  // namespace

std::filesystem::path WindowsFontsFolder() {
    PWSTR folder = nullptr;
    std::filesystem::path path;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &folder))) path = folder;
    CoTaskMemFree(folder);
    return path;
}

std::vector<std::u16string> TahomaLinkEntries() {
    constexpr const wchar_t* kSystemLink =
        L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink";
    DWORD size = 0;
    std::wstring data;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {  // the value may grow between the two calls
        data.resize(size / sizeof(wchar_t) + 1);
        size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        status = RegGetValueW(HKEY_LOCAL_MACHINE, kSystemLink, L"Tahoma", RRF_RT_REG_MULTI_SZ,
                              nullptr, data.data(), &size);
    }
    if (status != ERROR_SUCCESS) return {};
    data.resize(size / sizeof(wchar_t));
    std::vector<std::u16string> entries;
    for (std::size_t start = 0; start < data.size();) {  // strings each ended by a zero
        std::size_t end = data.find(L'\0', start);
        if (end == std::wstring::npos) end = data.size();
        if (end > start) entries.emplace_back(data.begin() + start, data.begin() + end);
        start = end + 1;
    }
    return entries;
}

std::optional<FaceFile> GdiFace(std::u16string_view family) {
    LOGFONTW wanted{};
    if (family.size() >= LF_FACESIZE) return std::nullopt;
    std::copy(family.begin(), family.end(), wanted.lfFaceName);
    wanted.lfCharSet = DEFAULT_CHARSET;
    const FontInContext font(wanted);
    ComPtr<IDWriteGdiInterop> gdi;
    ComPtr<IDWriteFontFace> face;
    if (!font.Context() || !Factory() || FAILED(Factory()->GetGdiInterop(&gdi)) ||
        FAILED(gdi->CreateFontFaceFromHdc(font.Context(), &face)))
        return std::nullopt;
    return FileOf(face.Get());
}

std::optional<FaceFile> SystemFallbackFace(std::u32string_view characters) {
    ComPtr<IDWriteFontFallback> fallback;
    if (!Factory() || FAILED(Factory()->GetSystemFontFallback(&fallback))) return std::nullopt;
    TextSource text(Utf16(characters), UserLocale());
    UINT32 mapped = 0;
    ComPtr<IDWriteFont> font;
    FLOAT scale = 1;
    if (FAILED(fallback->MapCharacters(&text, 0, text.Size(), nullptr, L"Tahoma",
                                       DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL,
                                       DWRITE_FONT_STRETCH_NORMAL, &mapped, &font, &scale)) ||
        !font || mapped != text.Size())
        return std::nullopt;
    return FileOf(font.Get());
}

FaceFile FindTahomaFace() {
    const std::filesystem::path folder = WindowsFontsFolder();
    const std::filesystem::path tahoma = folder / L"tahoma.ttf";
    if (std::error_code error; !folder.empty() && std::filesystem::exists(tahoma, error))
        return {tahoma, 0};
    // Installed elsewhere (for one user only), or, where the system has no Tahoma, the face that
    // every other program's Tahoma text is drawn in.
    if (auto drawn = GdiFace(u"Tahoma")) return *drawn;
    throw std::runtime_error("no font face found for Tahoma, neither in " + DisplayName(folder) +
                             " nor through GDI");
}

void UseLinkedFacesForTests(std::vector<LinkedFace> faces) {
    LinkedToTahoma() = std::make_unique<LinkedFaces>(std::move(faces));
}

std::optional<FaceFile> FindFallbackFace(std::u32string_view characters) {
    if (!LinkedToTahoma())
        LinkedToTahoma() = std::make_unique<LinkedFaces>(
            ParseLinkedFaces(TahomaLinkEntries(), WindowsFontsFolder()));
    if (auto face = LinkedToTahoma()->FirstWith(characters)) return face;
    return SystemFallbackFace(characters);
}

}  // namespace ui
