<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>MenuAnalysis</name>
    <message>
        <source>色条工具</source>
        <translation>Цветовая шкала</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Сменить палитру</translation>
    </message>
</context>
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
    <name>MenuPalette</name>
    <message>
        <source>彩虹</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Лава</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Белый горячий</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Красный горячий</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Радуга HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Чёрный горячий</translation>
    </message>
</context>
<context>
    <name>MenuScale</name>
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
        <source>比例等温</source>
        <translation>Пропорциональный</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Авто</translation>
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
