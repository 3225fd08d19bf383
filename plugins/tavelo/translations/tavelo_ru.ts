<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Выполнить калибровку совмещения?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Калибровка совмещения</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Настройка совмещения</translation>
    </message>
</context>
<context>
    <name>MenuMarkTavelo</name>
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
    <name>MenuScaleTavelo</name>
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
</TS>
