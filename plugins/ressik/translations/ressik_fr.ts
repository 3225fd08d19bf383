<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Point central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Point froid</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valeurs de température</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Point chaud</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>可见光</source>
        <translation>Image visible</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Image thermique</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Image dans l'image</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Image fusionnée</translation>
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
        <translation>Supprimer (Suppr)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Comparaison de zones</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cercle (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Point (P)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Ligne (L)</translation>
    </message>
</context>
</TS>
