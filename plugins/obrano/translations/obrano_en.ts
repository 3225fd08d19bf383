<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisObrano</name>
    <message>
        <source>imgAnalysisObrano</source>
        <translation>imgAnalysisObrano</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusion adjustment</translation>
    </message>
</context>
<context>
    <name>MenuAnalysisObrano</name>
    <message>
        <source>色条工具</source>
        <translation>Color scale</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Change palette</translation>
    </message>
</context>
<context>
    <name>MenuImageObrano</name>
    <message>
        <source>可见光</source>
        <translation>Visible image</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Thermal image</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Picture-in-picture</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fusion image</translation>
    </message>
</context>
<context>
    <name>MenuMarkObrano</name>
    <message>
        <source>中心点</source>
        <translation>Center spot</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Cold spot</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Hot spot</translation>
    </message>
</context>
<context>
    <name>MenuPaletteObrano</name>
    <message>
        <source>彩虹</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>White hot</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Red hot</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Rainbow HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Black hot</translation>
    </message>
</context>
<context>
    <name>MenuScaleObrano</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherm interval</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherm above</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherm below</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>MenuToolObrano</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>删除 (Delete)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Area comparison</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Circle (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Spot (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Box (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Line (L)</translation>
    </message>
</context>
</TS>
