<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Настройка совмещения</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Сверхразрешение</translation>
    </message>
</context>
<context>
    <name>MenuAnalysisFiskel</name>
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
    <name>MenuCentreFiskel</name>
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
    <name>MenuImageFiskel</name>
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
    <name>MenuPaletteFiskel</name>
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
    <name>MenuScaleFiskel</name>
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
</context>
<context>
    <name>MenuToolFiskel</name>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
</context>
</TS>
