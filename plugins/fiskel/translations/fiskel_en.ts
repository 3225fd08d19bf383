<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusion adjustment</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-resolution</translation>
    </message>
</context>
<context>
    <name>MenuAnalysisFiskel</name>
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
    <name>MenuCentreFiskel</name>
    <message>
        <source>中心点</source>
        <translation>Center spot</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Cold spot</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperature values</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Hot spot</translation>
    </message>
</context>
<context>
    <name>MenuImageFiskel</name>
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
    <name>MenuPaletteFiskel</name>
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
    <name>MenuScaleFiskel</name>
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
        <source>比例等温</source>
        <translation>Proportional</translation>
    </message>
</context>
<context>
    <name>MenuToolFiskel</name>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Box</translation>
    </message>
</context>
</TS>
