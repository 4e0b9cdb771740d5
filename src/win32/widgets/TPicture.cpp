/*
 * Loads a named picture from the module's resources, first as a BITMAP and then as RCDATA decoded
 * through OLE, and copies it into a top-down 32-bit DIB whose pixels are read directly. The
 * bottom-left pixel becomes the transparent key, and a greyed copy is built once when the picture
 * loads. Draw picks between a plain copy, a halftone stretch and a keyed transparent copy. A
 * transparent picture drawn at another size instead gets an area-averaged alpha blend that is
 * built on each call.
 */
#include "TPicture.h"

#include "Exception.h"

#include <algorithm>
#include <cstring>

namespace
{
// A top-down 32-bit DIB section; pixels points at its rows.
HBITMAP MakeDib(int width, int height, std::uint32_t** pixels)
{
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = width;
    // A negative height makes the rows top-down, so row 0 is the top and pixel (x, y) sits at
    // index y * width + x.
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // On failure the caller gets a null bitmap and a null pixel pointer.
    HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    *pixels = static_cast<std::uint32_t*>(bits);
    return bitmap;
}

COLORREF ToColorRef(std::uint32_t pixel)
{
    // DIB pixels are 0x00RRGGBB while COLORREF is 0x00BBGGRR, so the channels swap: 0x00FF8000
    // becomes RGB(255, 128, 0).
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

std::uint32_t FromColorRef(COLORREF c)
{
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// A JPEG (or any picture OLE reads) from RCDATA, as a bitmap that the caller owns.
HBITMAP DecodeRcData(HMODULE module, HRSRC resource)
{
    const DWORD size = SizeofResource(module, resource);
    const void* data = LockResource(LoadResource(module, resource));
    if (!data || size == 0)
        return nullptr;
    // OleLoadPicture reads from a stream, so the resource bytes are copied into movable global
    // memory that the stream can own.
    HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!global)
        return nullptr;
    std::memcpy(GlobalLock(global), data, size);
    GlobalUnlock(global);
    IStream* stream = nullptr;
    // With TRUE the stream frees the memory on its last Release; the memory is freed here only
    // when creating the stream fails.
    if (FAILED(CreateStreamOnHGlobal(global, TRUE, &stream))) {
        GlobalFree(global);
        return nullptr;
    }
    IPicture* picture = nullptr;
    const HRESULT hr =
        OleLoadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(hr) || !picture)
        return nullptr;
    OLE_HANDLE handle = 0;
    picture->get_Handle(&handle);
    // The picture owns its bitmap: keep a copy of our own.
    HBITMAP copy = static_cast<HBITMAP>(
        CopyImage(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)), IMAGE_BITMAP, 0, 0, 0));
    // Releasing the picture frees its own bitmap, which is why the copy is taken first.
    picture->Release();
    return copy;
}

// The resource of picture "name.ext" is NAME_EXT.
std::string ResourceName(const std::string& picture)
{
    // For example "logo.jpg" gives "LOGO_JPG"; only the ASCII lowercase letters and dots change.
    std::string name = picture;
    for (char& c : name) {
        if (c == '.')
            c = '_';
        else if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}
} // namespace

namespace
{
HMODULE pictureModule = nullptr;
} // namespace

void TPicture::SetModule(HMODULE module)
{
    pictureModule = module;
}

TPicture::TPicture(const std::string& pictureName)
{
    const std::string resourceName = ResourceName(pictureName);
    // The module given to SetModule, otherwise the executable.
    HMODULE module = pictureModule ? pictureModule : GetModuleHandleA(nullptr);
    HBITMAP loaded =
        static_cast<HBITMAP>(LoadImageA(module, resourceName.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!loaded) {
        // When no BITMAP of that name loads, the name is looked up as raw data to decode.
        if (HRSRC data = FindResourceA(module, resourceName.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */))
            loaded = DecodeRcData(module, data);
    }
    if (!loaded)
        throw Exception("Picture " + pictureName + " cannot be loaded");
    // TakeBitmap copies the pixels, so the loaded bitmap can be deleted right after.
    TakeBitmap(loaded);
    DeleteObject(loaded);
    // The greyed copy compares against m_key, which TakeBitmap sets, so it must come second.
    MakeGreyed();
}

void TPicture::TakeBitmap(HBITMAP source)
{
    BITMAP info{};
    // Only the size is read here; the copy below converts a source of any depth to 32 bits.
    GetObjectA(source, sizeof(info), &info);
    m_width = info.bmWidth;
    m_height = info.bmHeight;
    m_bitmap.reset(MakeDib(m_width, m_height, &m_pixels));
    if (!m_bitmap)
        throw Exception("Picture cannot be converted");
    TMemoryDc from(CreateCompatibleDC(nullptr));
    TMemoryDc to(CreateCompatibleDC(nullptr));
    {
        TSelectObject a(from.get(), source);
        TSelectObject b(to.get(), m_bitmap.get());
        // The selections end with this block, putting the DCs' old bitmaps back before the DCs are
        // deleted.
        BitBlt(to.get(), 0, 0, m_width, m_height, from.get(), 0, 0, SRCCOPY);
    }
    // GDI may batch drawing; flushing makes the DIB memory hold the copied pixels before m_pixels
    // is read.
    GdiFlush();
    // The bottom-left pixel lies in the last row in top-down order.
    m_key = Pixel(0, m_height - 1);
}

COLORREF TPicture::Pixel(int x, int y) const
{
    // x and y must lie inside the picture; the unused top byte is masked off.
    return ToColorRef(m_pixels[static_cast<std::size_t>(y) * m_width + x] & 0xFFFFFF);
}

void TPicture::MakeGreyed()
{
    std::uint32_t* grey = nullptr;
    m_greyed.reset(MakeDib(m_width, m_height, &grey));
    const std::uint32_t key = FromColorRef(m_key);
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_width) * m_height; ++i) {
        const std::uint32_t p = m_pixels[i] & 0xFFFFFF;
        // Key pixels stay the key, so drawing the greyed copy transparently leaves out the same
        // pixels.
        if (p == key) {
            grey[i] = key;
            continue;
        }
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Grey, and halfway towards white.
        const int value = ((r * 11 + g * 16 + b * 5) / 32 + 255) / 2;
        std::uint32_t out = (value << 16) | (value << 8) | value;
        if (out == key)
            out ^= 1; // never taken for the transparent colour
        grey[i] = out;
    }
    GdiFlush();
}

// Overlap of the pixel span [i, i + 1) with [from, to).
static double Overlap(int i, double from, double to)
{
    // Pixel 2 against the span [1.5, 2.25) gives 0.25; a pixel outside the span gives 0.
    const double lo = std::max(static_cast<double>(i), from);
    const double hi = std::min(static_cast<double>(i + 1), to);
    return hi > lo ? hi - lo : 0.0;
}

void TPicture::DrawScaledTransparent(HDC dc, int left, int top, int width, int height) const
{
    // Every target pixel averages the source pixels it covers, by area; the
    // transparent colour counts as clear, so edges blend into what lies below.
    std::uint32_t* out = nullptr;
    TBitmapHandle scaled(MakeDib(width, height, &out));
    const std::uint32_t key = FromColorRef(m_key);
    // Source pixels per target pixel: 100 drawn at 40 gives 2.5, so target x = 1 covers source
    // 2.5..5, taking half of pixel 2 and all of pixels 3 and 4.
    const double sx = static_cast<double>(m_width) / width;
    const double sy = static_cast<double>(m_height) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double a = 0, r = 0, g = 0, b = 0;
            // Starts at the first source row touching the span and stops at its end or at the
            // picture's last row.
            for (int v = static_cast<int>(y * sy); v < m_height && v < (y + 1) * sy; ++v) {
                const double wy = Overlap(v, y * sy, (y + 1) * sy);
                for (int u = static_cast<int>(x * sx); u < m_width && u < (x + 1) * sx; ++u) {
                    const std::uint32_t p = m_pixels[static_cast<std::size_t>(v) * m_width + u] & 0xFFFFFF;
                    if (p == key)
                        continue;
                    const double w = wy * Overlap(u, x * sx, (x + 1) * sx);
                    a += w;
                    r += w * ((p >> 16) & 0xFF);
                    g += w * ((p >> 8) & 0xFF);
                    b += w * (p & 0xFF);
                }
            }
            // The divisor is the whole span's area, so key pixels lower the alpha: a span that is
            // half key gives alpha 128.
            const double area = sx * sy;
            // Premultiplied: the colour sums are already weighted by coverage.
            const auto channel = [area](double sum) { return static_cast<std::uint32_t>(sum / area + 0.5); };
            out[static_cast<std::size_t>(y) * width + x] =
                (channel(a * 255) << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
        }
    }
    GdiFlush();
    TMemoryDc source(CreateCompatibleDC(dc));
    TSelectObject select(source.get(), scaled.get());
    // A constant alpha of 255 leaves the per-pixel alpha as it is.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, left, top, width, height, source.get(), 0, 0, width, height, blend);
}

void TPicture::Draw(HDC dc, int left, int top, int width, int height, bool transparent, bool greyed) const
{
    // Only a transparent, non-greyed picture drawn at another size with both sides positive takes
    // the blended path. A greyed transparent picture is stretched by GdiTransparentBlt instead.
    if (transparent && !greyed && (width != m_width || height != m_height) && width > 0 && height > 0) {
        DrawScaledTransparent(dc, left, top, width, height);
        return;
    }
    TMemoryDc source(CreateCompatibleDC(dc));
    TSelectObject select(source.get(), greyed ? m_greyed.get() : m_bitmap.get());
    if (transparent) {
        // GdiTransparentBlt stretches as well and skips every pixel of the key colour.
        GdiTransparentBlt(dc, left, top, width, height, source.get(), 0, 0, m_width, m_height, m_key);
    } else if (width == m_width && height == m_height) {
        BitBlt(dc, left, top, width, height, source.get(), 0, 0, SRCCOPY);
    } else {
        // HALFTONE averages the source pixels when shrinking rather than dropping some of them.
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, left, top, width, height, source.get(), 0, 0, m_width, m_height, SRCCOPY);
    }
}
