#pragma once

#include <QQuickItem>

namespace Engine {

/// The logical screen inside the window, and the parent of all scenes. Presses that no widget takes go into the world.
class Stage : public QQuickItem {
    Q_OBJECT

public:
    static constexpr QSize BaseSize{540, 960};

    explicit Stage(QQuickWindow& window);

    static Stage& Current();

    QQuickItem* KeptObjects() const { return keptObjects; }
    /// Takes the presses that no scene wants, for the colliders of the world.
    QQuickItem* Picker() const { return picker; }

private:
    void Fit();

    QPointer<QQuickItem> keptObjects;
    QQuickItem* picker;
};

/// What scenes need to know of the window to draw sharply and to keep clear of its notches.
class Display : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Device pixels for each logical unit.
    Q_PROPERTY(double pixelRatio READ PixelRatio NOTIFY pixelRatioChanged)
    /// False where the renderer draws no 3D.
    Q_PROPERTY(bool has3D READ Has3D CONSTANT)
    /// Logical units at the top and at the bottom of the screen that a notch or a system bar may cover.
    Q_PROPERTY(double safeTop READ SafeTop NOTIFY safeAreaChanged)
    Q_PROPERTY(double safeBottom READ SafeBottom NOTIFY safeAreaChanged)

public:
    Display();

    double PixelRatio() const;
    bool Has3D() const;
    double SafeTop() const;
    double SafeBottom() const;

Q_SIGNALS:
    void pixelRatioChanged();
    void safeAreaChanged();
};

} // namespace Engine
