#pragma once
// A paint device that keeps the texts drawn on it: where each one stands (the
// start of its baseline, in the device's pixels) and in which font. Tests of
// pages drawn with QPainter read their places and faces from it, at a
// printer's resolution; a painter on it starts in the application's font, as
// one on a printer does.
//
//   testing_support::PaintedTexts device(1200);
//   QPainter painter(&device);
//   DrawThePage(painter);
//   painter.end();
//   for (const testing_support::PaintedText& t : device.Texts()) ...

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <vector>

namespace tvr::testing_support {

struct PaintedText {
  QPointF at;  // the start of the baseline, in device pixels
  QString text;
  QFont font;
};

class PaintedTexts : public QPaintDevice {
 public:
  // A page of 8.5 x 11 inches at `dotsPerInch`.
  explicit PaintedTexts(int dotsPerInch) : dotsPerInch_(dotsPerInch) {}

  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<PaintedText>& Texts() const { return engine_.texts; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return dotsPerInch_ * 17 / 2;
      case PdmHeight:
        return dotsPerInch_ * 11;
      case PdmWidthMM:
        return 216;
      case PdmHeightMM:
        return 279;
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return dotsPerInch_;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
      if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Lines (an underline among them) and shapes are not kept.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      texts.push_back({transform_.map(p), item.text(), item.font()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<PaintedText> texts;

   private:
    QTransform transform_;
  };

  int dotsPerInch_;
  mutable Engine engine_;
};

}  // namespace tvr::testing_support
