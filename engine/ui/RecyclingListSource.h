#pragma once
// What a recycling list shows: implemented by the component that owns the data, next to Component.
namespace engine {

class RecyclingCell;

class RecyclingListSource {
public:
    virtual ~RecyclingListSource() = default;
    virtual int CellCount() = 0;
    // Canvas units along the list.
    virtual float CellSize(int dataIndex) = 0;
    // Fills a view (fresh or reused) for a data index.
    virtual void ShowCell(RecyclingCell& cell, int dataIndex) = 0;
};

}  // namespace engine
