// contact_sheet.cpp: thumbnails by area averaging, labels by stb_easy_font (its quads filled as rectangles).
#include "picture/contact_sheet.h"

#include <stb_easy_font.h>
#include <algorithm>

namespace {

// Builds a contact sheet in three steps: Thumbnail scales a picture to the 96-pixel square,
// AddCell keeps a copy with its ID, and Draw lays all cells out in a grid. ColumnsFor decides the
// grid's shape for both Draw and DrawnPixelsFor, so the size can be known before memory is taken
// for the sheet. Draw does not test kMaxSheetPixels itself; the caller compares it first.
constexpr int kColumns = 8;
constexpr int kMargin = 6;
constexpr int kLabelHeight = 14;
// 96 + 2 * 6 = 108 pixels wide; the height adds 14 for the label and comes to 122.
constexpr int kCellWidth = CContactSheet::kThumbSize + 2 * kMargin;
constexpr int kCellHeight = CContactSheet::kThumbSize + 2 * kMargin + kLabelHeight;
constexpr uint8_t kGround[4] = {48, 48, 48, 255};
constexpr uint8_t kLabel[4] = {235, 235, 235, 255};
constexpr uint8_t kCross[4] = {200, 40, 40, 255};

// Fills from (x0, y0) up to but not including (x1, y1). The rectangle is cut to the sheet first,
// so crosses and labels may reach over the edge; one wholly outside draws nothing.
void Fill(CPictureImage& sheet, int x0, int y0, int x1, int y1, const uint8_t* pColour) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, sheet.m_nWidth), y1 = std::min(y1, sheet.m_nHeight);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) std::copy(pColour, pColour + 4, sheet.Pixel(x, y));
}

// The thumbnail over a chequered ground, so that transparency shows.
void Blit(CPictureImage& sheet, const CPictureImage& thumb, int x0, int y0) {
    for (int y = 0; y < thumb.m_nHeight; ++y)
        for (int x = 0; x < thumb.m_nWidth; ++x) {
            const uint8_t* p = thumb.Pixel(x, y);
            // Squares of 8 x 8 pixels alternate between two greys, counted from the thumbnail's
            // own corner.
            const int nChecker = ((x / 8 + y / 8) % 2) ? 200 : 150;
            uint8_t* q = sheet.Pixel(x0 + x, y0 + y);
            // Blends by alpha, with 127 added to round to nearest: colour 100 at alpha 128 over
            // 150 gives (12800 + 19050 + 127) / 255 = 125. There is no clipping here, so the
            // thumbnail must lie inside the sheet.
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<uint8_t>((p[c] * p[3] + nChecker * (255 - p[3]) + 127) / 255);
            q[3] = 255;
        }
}

// Draws both diagonals of the thumbnail square row by row, three pixels wide. At the corners the
// stroke goes one pixel beyond the square, which the cell's margin takes up.
void DrawCross(CPictureImage& sheet, int x0, int y0) {
    const int n = CContactSheet::kThumbSize;
    for (int i = 0; i < n; ++i)
        for (int t = -1; t <= 1; ++t) {
            Fill(sheet, x0 + i + t, y0 + i, x0 + i + t + 1, y0 + i + 1, kCross);
            Fill(sheet, x0 + n - 1 - i + t, y0 + i, x0 + n - i + t, y0 + i + 1, kCross);
        }
}

void DrawLabel(CPictureImage& sheet, const std::string& text, int xCentre, int y) {
    std::string printable = text;
    // Replaces whatever is not a visible ASCII character, blanks and line breaks included, so the
    // label stays on one line. Bytes above 127 are caught whether char is signed or not.
    for (char& c : printable)
        if (c < 33 || c > 126) c = '?';
    // Static to keep 64 KB off the stack. It has room for 1024 quads of 64 bytes and is
    // overwritten by each call, so labels cannot be drawn from two threads at once.
    static char s_vertices[64 * 1024];
    const int nWidth = stb_easy_font_width(&printable[0]);
    const int nQuads = stb_easy_font_print(0, 0, &printable[0], nullptr, s_vertices, sizeof(s_vertices));
    // Each quad is 4 vertices of 16 bytes (x, y, z as floats, then a colour); its corners 0 and 2 span it.
    const int x0 = xCentre - nWidth / 2;
    for (int q = 0; q < nQuads; ++q) {
        const float* v0 = reinterpret_cast<const float*>(s_vertices + q * 64);
        const float* v2 = reinterpret_cast<const float*>(s_vertices + q * 64 + 32);
        Fill(sheet, x0 + static_cast<int>(v0[0]), y + static_cast<int>(v0[1]), x0 + static_cast<int>(v2[0]),
             y + static_cast<int>(v2[1]), kLabel);
    }
}

}  // namespace

// Works in two ways, by the longer side: up to 96 pixels the picture is enlarged or returned as it
// is, above that it is averaged down.
CPictureImage CContactSheet::Thumbnail(const CPictureImage& image) {
    const int nLong = std::max(image.m_nWidth, image.m_nHeight);
    // A longer side of 40 gives factor 2 and becomes 80; one of 60 gives factor 1 and comes back
    // unchanged. The max avoids dividing by zero for an empty picture.
    if (nLong <= kThumbSize) {
        // Small pictures (icons, palettes) grow by a whole factor, each pixel a square, so that they can be seen.
        const int nFactor = kThumbSize / std::max(nLong, 1);
        if (nFactor < 2) return image;
        CPictureImage big;
        big.Resize(image.m_nWidth * nFactor, image.m_nHeight * nFactor);
        for (int y = 0; y < big.m_nHeight; ++y)
            for (int x = 0; x < big.m_nWidth; ++x)
                std::copy(image.Pixel(x / nFactor, y / nFactor), image.Pixel(x / nFactor, y / nFactor) + 4,
                          big.Pixel(x, y));
        return big;
    }
    // 640 x 480 becomes 96 x 72. A very thin picture, such as 1000 x 5, would round to height 0
    // and is kept at 1; the 64-bit product cannot overflow.
    const int w = std::max(1, static_cast<int>(static_cast<int64_t>(image.m_nWidth) * kThumbSize / nLong));
    const int h = std::max(1, static_cast<int>(static_cast<int64_t>(image.m_nHeight) * kThumbSize / nLong));
    CPictureImage thumb;
    thumb.Resize(w, h);
    for (int y = 0; y < h; ++y) {
        // Each thumbnail row covers a band of source rows, and each band starts where the last one
        // ended: with 480 rows to 72, row 0 averages rows 0 to 5 and row 1 rows 6 to 12. The
        // columns below are divided likewise.
        const int sy0 = static_cast<int>(static_cast<int64_t>(y) * image.m_nHeight / h);
        const int sy1 = std::max(sy0 + 1, static_cast<int>(static_cast<int64_t>(y + 1) * image.m_nHeight / h));
        for (int x = 0; x < w; ++x) {
            const int sx0 = static_cast<int>(static_cast<int64_t>(x) * image.m_nWidth / w);
            const int sx1 = std::max(sx0 + 1, static_cast<int>(static_cast<int64_t>(x + 1) * image.m_nWidth / w));
            uint64_t sum[4] = {};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += image.Pixel(sx, sy)[c];
            // The number of source pixels in the block, at least 1 because both bands are; half of
            // it is added below to round to nearest.
            const uint64_t n = static_cast<uint64_t>(sx1 - sx0) * static_cast<uint64_t>(sy1 - sy0);
            for (int c = 0; c < 4; ++c) thumb.Pixel(x, y)[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return thumb;
}

// A null thumbnail makes a cell that Draw crosses out. The thumbnail should come from Thumbnail:
// Draw centres it in the 96-pixel square, and a larger one would be written beyond it.
void CContactSheet::AddCell(const std::string& id, const CPictureImage* pThumbnail) {
    m_cells.push_back({id, pThumbnail != nullptr, pThumbnail ? *pThumbnail : CPictureImage{}});
}

// Up to 64 cells use at most 8 columns; after that columns grow until their square holds all
// cells, so 65 cells take 9. No cells still give 1 column, which keeps the row division valid.
int CContactSheet::ColumnsFor(int nCells) {
    int nColumns = std::min(nCells, kColumns);
    while (static_cast<int64_t>(nColumns) * nColumns < nCells) ++nColumns;
    return std::max(1, nColumns);
}

uint64_t CContactSheet::DrawnPixelsFor(int nCells) {
    const int nColumns = ColumnsFor(nCells);
    // Rounds up to whole rows and must agree with Draw: 65 cells in 9 columns need 8 rows, so 972
    // x 976 pixels.
    const int nRows = std::max(1, (nCells + nColumns - 1) / nColumns);
    return static_cast<uint64_t>(nColumns) * kCellWidth * static_cast<uint64_t>(nRows) * kCellHeight;
}

CPictureImage CContactSheet::Draw() const {
    const int nCount = CellCount();
    const int nColumns = ColumnsFor(nCount);
    const int nRows = std::max(1, (nCount + nColumns - 1) / nColumns);
    CPictureImage sheet;
    sheet.Resize(nColumns * kCellWidth, nRows * kCellHeight);
    Fill(sheet, 0, 0, sheet.m_nWidth, sheet.m_nHeight, kGround);
    for (int i = 0; i < nCount; ++i) {
        const Cell& cell = m_cells[static_cast<size_t>(i)];
        // The corner of the thumbnail square, inside the margin: with 8 columns cell 10 lies in
        // column 2, row 1, at x = 222, y = 128.
        const int x = (i % nColumns) * kCellWidth + kMargin, y = (i / nColumns) * kCellHeight + kMargin;
        if (cell.bShown)
            Blit(sheet, cell.thumbnail, x + (kThumbSize - cell.thumbnail.m_nWidth) / 2,
                 y + (kThumbSize - cell.thumbnail.m_nHeight) / 2);
        else
            DrawCross(sheet, x, y);
        // The label starts 4 pixels below the square, which leaves 16 rows before the next cell.
        DrawLabel(sheet, cell.id, x + kThumbSize / 2, y + kThumbSize + 4);
    }
    return sheet;
}
