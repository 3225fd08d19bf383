<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Punto central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto frío</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valores de temperatura</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caliente</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>可见光</source>
        <translation>Imagen visible</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Imagen térmica</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Imagen fusionada</translation>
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
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Comparación de áreas</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Círculo (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punto (P)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Línea (L)</translation>
    </message>
</context>
</TS>
