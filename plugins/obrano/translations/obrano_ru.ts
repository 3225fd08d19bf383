<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisObrano</name>
    <message>
        <source>imgAnalysisObrano</source>
        <translation>imgAnalysisObrano</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Настройка совмещения</translation>
    </message>
</context>
<context>
    <name>MenuImageObrano</name>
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
    <name>MenuMarkObrano</name>
    <message>
        <source>中心点</source>
        <translation>Центральная точка</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Холодная точка</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Горячая точка</translation>
    </message>
</context>
<context>
    <name>MenuScaleObrano</name>
    <message>
        <source>区间等温</source>
        <translation>Изотерма в интервале</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Изотерма выше</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Изотерма ниже</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Авто</translation>
    </message>
</context>
</TS>
