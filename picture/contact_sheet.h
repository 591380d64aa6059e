// contact_sheet.h: one picture that shows many: each as a thumbnail in a cell of a grid, its ID written under it.
// Cells are filled one at a time, so only one full-size picture needs to be in memory at once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "picture/picture_image.h"

class CContactSheet {
public:
    // Thumbnails fit a square of this many pixels.
    static constexpr int kThumbSize = 96;

    // The picture scaled to fit the thumbnail square, its sides in proportion: larger ones by area averaging,
    // smaller ones by the largest whole factor that fits (each pixel a square).
    static CPictureImage Thumbnail(const CPictureImage& image);

    // A cell with the thumbnail, or, for a picture that could not be shown, a cross.
    void AddCell(const std::string& id, const CPictureImage* pThumbnail);
    int CellCount() const { return static_cast<int>(m_cells.size()); }

    // The sheet's size for that many cells: 8 cells a row, or more for many pictures, so that the sheet stays
    // about square.
    static int ColumnsFor(int nCells);
    static uint64_t DrawnPixelsFor(int nCells);
    // Sheets larger than this are not drawn: their RGBA form must fit the memory of a 32-bit program.
    static constexpr uint64_t kMaxSheetPixels = uint64_t{1} << 26;

    // The sheet, transparent parts over a chequered ground.
    CPictureImage Draw() const;

private:
    struct Cell {
        std::string id;
        bool bShown;
        CPictureImage thumbnail;
    };
    std::vector<Cell> m_cells;
};
