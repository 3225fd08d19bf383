<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Центральная точка</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Холодная точка</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Значения температуры</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Горячая точка</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>可见光</source>
        <translation>Видимое изображение</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Тепловое изображение</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Совмещённое изображение</translation>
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
        <translation>Удалить (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Сравнение областей</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Круг (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Точка (P)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Линия (L)</translation>
    </message>
</context>
</TS>
