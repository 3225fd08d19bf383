<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>MenuCentre</name>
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
    <name>MenuImage</name>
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
    <name>MenuTool</name>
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
        <source>矩形</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Line (L)</translation>
    </message>
</context>
</TS>
